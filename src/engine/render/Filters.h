#pragma once

#include "engine/Color.h"

#include <array>
#include <variant>

namespace ivel {

/// Recolours every pixel. Each row makes one of red, green and blue from shares of the three and an offset (0 to 1).
struct ColorMatrix
{
    using Row = std::array<float, 4>;

    /// -1 is grey, 0 changes nothing.
    static ColorMatrix saturation(float change);
    /// -1 is black, 0 changes nothing, 1 is white.
    static ColorMatrix brightness(float change);
    /// 0 changes nothing, 1 is the plain colour.
    static ColorMatrix tint(Rgb color, float amount);

    /// This matrix, and `next` on its result.
    ColorMatrix then(const ColorMatrix& next) const;

    bool operator==(const ColorMatrix&) const = default;

    std::array<Row, 3> rows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
};

/// A soft rim around the whole of an object.
struct Glow
{
    Rgb color = BLACK;
    float alpha = 1;
    /// How far the rim reaches, in the units of the object's parent.
    float blur = 1;

    bool operator==(const Glow&) const = default;
};

using Filter = std::variant<std::monostate, ColorMatrix, Glow>;

} // namespace ivel
