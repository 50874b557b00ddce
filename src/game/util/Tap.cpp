/*
 * Decides on the touch's end whether it was a tap, from its distance, its phase and what lies
 * under the finger. The listeners built on this differ in strictness: list buttons allow more
 * movement, and releases ignore movement altogether.
 */
#include "game/util/Tap.h"

#include "engine/display/Sprite.h"
#include "game/util/OruUtil.h"

namespace ivel {

namespace {

/// Whether the topmost object at the touch's place, found as a new touch would find it, is the object or lies in it.
bool endsOn(const Touch& touch, DisplayObject& object)
{
    // The search starts at the root, so something lying over the object from another branch is
    // found first and spoils the tap.
    DisplayObject* root = &object;
    while (root->parent())
        root = root->parent();
    for (const DisplayObject* found = root->hitTest(touch.position); found; found = found->parent())
        if (found == &object)
            return true;
    return false;
}

} // namespace

bool isTap(const Touch& touch, DisplayObject& object, TapAxis axis, float distance, TapEnd end)
{
    const Point start = touch.startPosition;
    // The axis that does not count keeps its starting value. With a vertical axis, a move from
    // (10, 10) to (60, 13) measures 3 and is still a tap.
    const Point moved{axis == TapAxis::Vertical ? start.x : touch.position.x,
                      axis == TapAxis::Horizontal ? start.y : touch.position.y};
    return touch.phase == TouchPhase::Ended && !touch.cancelled && touch.isOn(object) &&
           OruUtil::getDistance(start.x, start.y, moved.x, moved.y) < distance &&
           (end == TapEnd::Anywhere || endsOn(touch, object));
}

void onTap(DisplayObject& object, Scope& scope, TapAxis axis, std::function<void(const Touch&)> listener,
           float distance, TapEnd end)
{
    object.onTouch(scope, [&object, axis, distance, end, listener = std::move(listener)](const TouchEvent& event) {
        const Touch* touch = event.getTouch(object, TouchPhase::Ended);
        // Asked when the finger lifts, so an object disabled during the touch stays silent.
        if (touch && object.takesTouches() && isTap(*touch, object, axis, distance, end))
            listener(*touch);
    });
}

void onListButtonTap(DisplayObject& button, Scope& scope, std::function<void()> listener)
{
    const auto tell = [listener = std::move(listener)](const Touch&) { listener(); };
    // Movement counts in both directions here, with a limit of 10 units.
    onTap(button, scope, TapAxis::Both, tell, 2 * TAP_DISTANCE);
}

void onRelease(DisplayObject& object, Scope& scope, std::function<void()> listener)
{
    object.onTouch(scope, [&object, listener = std::move(listener)](const TouchEvent& event) {
        const Touch* touch = event.getTouch(object, TouchPhase::Ended);
        if (touch && !touch->cancelled && object.takesTouches())
            listener();
    });
}

} // namespace ivel
