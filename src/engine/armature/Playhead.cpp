/*
 * Moves a time through an animation and records the events it passes as two counters into the
 * event list rather than a queue, which relies on the events being sorted by time.
 */
#include "engine/armature/Playhead.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ivel {
namespace {

/// Sixty steps of a sixtieth must make a second, whichever way they round.
constexpr double TOLERANCE = 1e-5;

} // namespace

void Playhead::advance(double seconds)
{
    if (!_running)
        return;
    _time += seconds;
    passEvents();

    const double duration = _animation->duration;
    if (_time + TOLERANCE < duration)
        return;
    if (_animation->loop && duration > 0) {
        // Within the tolerance the time can fall just short of the duration; raised to it, it
        // wraps to 0.
        _time = std::fmod(std::max(_time, duration), duration);
        _nextEvent = 0;
        passEvents();
    } else {
        _time = duration;
        _running = false;
        _completed = !_animation->loop;
    }
}

void Playhead::passEvents()
{
    const auto& events = _animation->events;
    while (_nextEvent < events.size() && events[_nextEvent].time <= _time + TOLERANCE) {
        ++_nextEvent;
        _untakenEvents = std::min(_untakenEvents + 1, events.size());
    }
}

const skeleton::FrameEvent* Playhead::takeEvent()
{
    if (_untakenEvents == 0)
        return nullptr;
    const auto& events = _animation->events;
    // With 3 events, _nextEvent 1 and 2 untaken, this gives event 2 of the last round, then event
    // 0.
    return &events[(_nextEvent + events.size() - _untakenEvents--) % events.size()];
}

bool Playhead::takeCompletion()
{
    return std::exchange(_completed, false);
}

} // namespace ivel
