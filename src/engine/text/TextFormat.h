#pragma once

#include "engine/Color.h"

#include <string>

namespace ivel {

enum class HAlign
{
    Left,
    Centre,
    Right,
};

enum class VAlign
{
    Top,
    Centre,
    Bottom,
};

struct TextFormat
{
    /// A registered font; any other name means the device's font.
    std::string font = "Verdana";
    float size = 12;
    Rgb color = BLACK;
    bool bold = false;
    HAlign hAlign = HAlign::Centre;
    VAlign vAlign = VAlign::Centre;
    /// Without it the text stays on one line.
    bool wrap = true;

    bool operator==(const TextFormat&) const = default;
};

} // namespace ivel
