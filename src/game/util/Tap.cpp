#include "game/util/Tap.h"

#include "game/util/OruUtil.h"

namespace ivel {

bool isTap(const Touch& touch, TapAxis axis, float distance)
{
    const Point start = touch.startPosition;
    const Point end{axis == TapAxis::Vertical ? start.x : touch.position.x,
                    axis == TapAxis::Horizontal ? start.y : touch.position.y};
    return touch.phase == TouchPhase::Ended && !touch.cancelled &&
           OruUtil::getDistance(start.x, start.y, end.x, end.y) < distance;
}

void onTap(DisplayObject& object, Scope& scope, TapAxis axis, std::function<void(const Touch&)> listener,
           float distance)
{
    object.onTouch(scope, [&object, axis, distance, listener = std::move(listener)](const TouchEvent& event) {
        const Touch* touch = event.getTouch(object, TouchPhase::Ended);
        if (touch && isTap(*touch, axis, distance) && object.takesTouches())
            listener(*touch);
    });
}

void onListButtonTap(DisplayObject& button, Scope& scope, std::function<void()> listener)
{
    const auto tell = [listener = std::move(listener)](const Touch&) { listener(); };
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
