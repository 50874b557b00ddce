/*
 * Builds one strip panel from a scene's placements, and turns it into a file record and back.
 * getData and setData meet only in their key names, so a key renamed in one must be renamed in the
 * other. Reading does not refuse a bad record: each value is checked by itself and falls back
 * alone.
 */
#include "game/objects/CartoonData.h"

#include "engine/text/Utf8.h"
#include "game/custom/CartoonScenes.h"
#include "game/objects/OutfitRecord.h"
#include "game/objects/ani/Gestures.h"

namespace ivel {
namespace {

// With the origin at the top centre, a width of 430 gives x from -215 to 215, and y runs from 0 to
// 288.
constexpr Rect PANEL_AREA{-CartoonData::PANEL_SIZE.width / 2.f, 0, CartoonData::PANEL_SIZE.width,
                          CartoonData::PANEL_SIZE.height};
/// A pinch puts position and pivot between the fingers, which may leave the panel but not the screen.
constexpr float REACH = 2000;
constexpr Rect WITHIN_REACH{-REACH, -REACH, 2 * REACH, 2 * REACH};
constexpr double MOST_RADIANS = 10'000;

double numberIn(const amf::Value& value, double min, double max, double otherwise)
{
    const double number = value.asNumber(otherwise);
    // A number outside the limits is replaced, not clamped: an x of 2500 for the character becomes
    // 0, not 2000. NaN fails both comparisons and is replaced as well.
    return number >= min && number <= max ? number : otherwise;
}

Point pointIn(const amf::Value& value, const Rect& limits)
{
    return {static_cast<float>(numberIn(value["x"], limits.x, limits.right(), 0)),
            static_cast<float>(numberIn(value["y"], limits.y, limits.bottom(), 0))};
}

amf::Value recordOf(Point point)
{
    return amf::Value::object({{"x", double{point.x}}, {"y", double{point.y}}});
}

} // namespace

void CartoonData::setScene(int index)
{
    // The pivots, the rotation and the flip are not in the list below, so they return to their
    // defaults. The old charIdx and boxStr are read before the assignment replaces them.
    const CartoonScene& placement = CARTOON_SCENES.at(index);
    *this = {.scene = index,
             .bg = index,
             .charIdx = charIdx,
             .charPos = placement.charPos,
             .charScaleX = placement.charScale,
             .charScaleY = placement.charScale,
             .boxPos = placement.boxPos,
             .boxStr = boxStr,
             .active = true};
}

amf::Value CartoonData::getData() const
{
    return amf::Value::object({{"scene", scene},
                               {"bg", bg},
                               {"charIdx", charIdx},
                               {"charPos", recordOf(charPos)},
                               {"charScaleX", charScaleX},
                               {"charScaleY", charScaleY},
                               {"charPivotX", charPivotX},
                               {"charPivotY", charPivotY},
                               {"charRotate", charRotate},
                               {"boxPos", recordOf(boxPos)},
                               {"boxStr", boxStr},
                               {"flip", flip},
                               {"active", active}});
}

void CartoonData::setData(const amf::Value& record)
{
    scene = record["scene"].asIntIn(0, InGameConst::CARTOON_BG_NUM - 1, 0);
    bg = record["bg"].asIntIn(0, InGameConst::CARTOON_BG_NUM - 1, 0);
    charIdx = record["charIdx"].asIntIn(0, CHAR_NUM - 1, 0);
    charPos = pointIn(record["charPos"], WITHIN_REACH);
    charScaleX = numberIn(record["charScaleX"], MIN_PINCH_SCALE, MAX_PINCH_SCALE, 1);
    charScaleY = numberIn(record["charScaleY"], MIN_PINCH_SCALE, MAX_PINCH_SCALE, 1);
    charPivotX = numberIn(record["charPivotX"], -REACH, REACH, 0);
    charPivotY = numberIn(record["charPivotY"], -REACH, REACH, 0);
    charRotate = numberIn(record["charRotate"], -MOST_RADIANS, MOST_RADIANS, 0);
    // The balloon is held to the panel itself, unlike the character, whose position may lie up to
    // REACH from the origin.
    boxPos = pointIn(record["boxPos"], PANEL_AREA);
    boxStr = typedText(record["boxStr"], MOST_TALK_CHARS);
    flip = record["flip"].asBool();
    active = record["active"].asBool();
}

std::string typedText(const amf::Value& value, int mostChars)
{
    // Decoded first, so that the limit counts code points and not bytes: 60 characters of three
    // bytes each pass a limit of 60.
    const std::u32string characters = decodeUtf8(value.asString());
    return std::ssize(characters) <= mostChars ? encodeUtf8(characters) : std::string{};
}

} // namespace ivel
