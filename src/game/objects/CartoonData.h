#pragma once

#include "engine/Geometry.h"
#include "engine/amf/Value.h"
#include "engine/picture/Bitmap.h"

#include <string>

namespace ivel {

/// One panel of the strip in the making. Places are in panel coordinates: the origin is the panel's top centre, and a
/// flipped panel is mirrored about it.
struct CartoonData
{
    static constexpr PixelSize PANEL_SIZE{430, 288};
    static constexpr int MOST_TALK_CHARS = 60;

    int scene = 0;
    int bg = 0;
    int charIdx = 0;
    Point charPos;
    double charScaleX = 1;
    double charScaleY = 1;
    double charPivotX = 0;
    double charPivotY = 0;
    double charRotate = 0;
    Point boxPos;
    /// As typed; the word filter changes only what the balloon shows.
    std::string boxStr;
    bool flip = false;
    /// An empty panel is not shown or captured, but keeps its other values.
    bool active = false;

    /// Fills the panel with a scene's background and placements. Its character and its talk text stay.
    void setScene(int index);

    /// The record as the cartoon file holds it.
    amf::Value getData() const;
    /// A value that is missing or beyond its limits takes its default.
    void setData(const amf::Value& record);

    bool operator==(const CartoonData&) const = default;
};

/// The text of a file's value; empty if that is no text, or a longer one than the player could have typed.
std::string typedText(const amf::Value& value, int mostChars);

} // namespace ivel
