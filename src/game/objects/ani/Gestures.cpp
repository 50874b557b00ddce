#include "game/objects/ani/Gestures.h"

#include "engine/display/Sprite.h"

#include <numbers>

namespace ivel {
namespace {

constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;

/// Fingers nearer than this have neither a direction nor a distance worth comparing.
constexpr float MIN_SPAN = 0.01F;

/// Where her origin may be, on the stage.
constexpr Rect PANEL{126, 0, 430, 350};

Point midpoint(Point a, Point b)
{
    return (a + b) * 0.5F;
}

void turnAndPinch(DisplayObject& character, const Touch& first, const Touch& second)
{
    const DisplayObject& panel = *character.parent();
    const Point span = first.locationIn(panel) - second.locationIn(panel);
    const Point spanBefore = first.previousLocationIn(panel) - second.previousLocationIn(panel);
    if (!(span.length() > MIN_SPAN && spanBefore.length() > MIN_SPAN))
        return;

    character.setPivot(midpoint(first.previousLocationIn(character), second.previousLocationIn(character)));
    character.setPosition(midpoint(first.locationIn(panel), second.locationIn(panel)));
    const float turn = std::atan2(span.y, span.x) - std::atan2(spanBefore.y, spanBefore.x);
    character.setRotation(character.rotation() + std::remainder(turn, FULL_TURN));

    const float ratio = span.length() / spanBefore.length();
    character.setScaleX(character.scaleX() * ratio);
    character.setScaleY(character.scaleY() * ratio);
    if (character.scaleX() < MIN_PINCH_SCALE || character.scaleX() > MAX_PINCH_SCALE)
        character.setScale(std::clamp(character.scaleX(), MIN_PINCH_SCALE, MAX_PINCH_SCALE));
}

/// Corrects one axis, the horizontal one first; the next touch event sees to the other.
void keepInPanel(DisplayObject& character)
{
    // A correction is exact only to rounding, which must not keep the vertical one waiting for ever.
    constexpr float ROUNDING = 0.01F;

    const Point origin = character.localToGlobal({});
    Point allowed{std::clamp(origin.x, PANEL.x, PANEL.right()), origin.y};
    if (std::abs(allowed.x - origin.x) < ROUNDING)
        allowed.y = std::clamp(origin.y, PANEL.y, PANEL.bottom());

    const DisplayObject& panel = *character.parent();
    character.setPosition(character.position() + (panel.globalToLocal(allowed) - panel.globalToLocal(origin)));
}

} // namespace

void followFingers(DisplayObject& character, const TouchEvent& event)
{
    if (!character.parent())
        return;
    const std::vector<const Touch*> moved = event.getTouches(character, TouchPhase::Moved);
    if (moved.size() == 1)
        character.setPosition(character.position() + moved[0]->movementIn(*character.parent()));
    else if (moved.size() == 2)
        turnAndPinch(character, *moved[0], *moved[1]);
    keepInPanel(character);
}

} // namespace ivel
