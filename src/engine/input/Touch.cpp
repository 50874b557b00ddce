/*
 * Answers which touches belong to an object and where they lie in its coordinates. Belonging is
 * decided by the chain recorded in the touch, not by the present tree, so it survives a change of
 * parent. Event queries walk the touches in order and share one test of phase and chain.
 */
#include "engine/input/Touch.h"

#include "engine/display/DisplayObject.h"

#include <algorithm>

namespace ivel {

namespace {

bool matches(const Touch& touch, const DisplayObject& object, std::optional<TouchPhase> phase)
{
    return (!phase || touch.phase == *phase) && touch.isOn(object);
}

} // namespace

bool Touch::isOn(const DisplayObject& object) const
{
    // A freed link locks to null, which equals no object's address.
    return std::ranges::any_of(chain, [&](const auto& link) { return link.lock().get() == &object; });
}

Point Touch::locationIn(const DisplayObject& space) const
{
    return space.globalToLocal(position);
}

Point Touch::previousLocationIn(const DisplayObject& space) const
{
    return space.globalToLocal(previousPosition);
}

const Touch* TouchEvent::getTouch(const DisplayObject& object, std::optional<TouchPhase> phase) const
{
    const auto found =
        std::ranges::find_if(_touches, [&](const Touch& touch) { return matches(touch, object, phase); });
    // Points into the caller's touches, so it is good only while they stay in place.
    return found == _touches.end() ? nullptr : &*found;
}

std::vector<const Touch*> TouchEvent::getTouches(const DisplayObject& object, std::optional<TouchPhase> phase) const
{
    std::vector<const Touch*> found;
    for (const Touch& touch : _touches)
        if (matches(touch, object, phase))
            found.push_back(&touch);
    return found;
}

const Touch* TouchEvent::find(int id) const
{
    const auto found = std::ranges::find(_touches, id, &Touch::id);
    return found == _touches.end() ? nullptr : &*found;
}

} // namespace ivel
