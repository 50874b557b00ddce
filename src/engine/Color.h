#pragma once

#include <algorithm>
#include <cstdint>

namespace ivel {

/// An opaque colour, written 0xRRGGBB.
using Rgb = std::uint32_t;

inline constexpr Rgb WHITE = 0xFFFFFF;
inline constexpr Rgb BLACK = 0x000000;

/// A colour with its alpha already multiplied in, as bitmaps and the GPU hold it.
struct Pixel
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static constexpr Pixel of(Rgb color, float alpha = 1)
    {
        const float share = alpha > 0 ? std::min(alpha, 1.f) : 0;
        const auto channel = [share](Rgb value) { return static_cast<std::uint8_t>((value & 0xFF) * share + 0.5f); };
        return {channel(color >> 16), channel(color >> 8), channel(color), channel(0xFF)};
    }

    constexpr Rgb rgb() const { return Rgb{r} << 16 | Rgb{g} << 8 | Rgb{b}; }

    /// Every channel times `share` / 255.
    constexpr Pixel faded(unsigned share) const
    {
        const auto channel = [share](unsigned value) { return static_cast<std::uint8_t>((value * share + 127) / 255); };
        return {channel(r), channel(g), channel(b), channel(a)};
    }

    /// This pixel laid over another.
    constexpr Pixel over(Pixel below) const
    {
        const Pixel rest = below.faded(255 - a);
        const auto sum = [](int x, int y) { return static_cast<std::uint8_t>(std::min(x + y, 255)); };
        return {sum(r, rest.r), sum(g, rest.g), sum(b, rest.b), sum(a, rest.a)};
    }

    bool operator==(const Pixel&) const = default;
};

} // namespace ivel
