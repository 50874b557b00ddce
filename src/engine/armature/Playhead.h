#pragma once

#include "engine/armature/SkeletonData.h"

namespace ivel {

/// A position in one animation. It keeps the frame events and the completion that it passes until they are taken;
/// a new playhead has none, so whatever an interrupted animation still had to say is dropped with it.
class Playhead
{
public:
    /// Stands still, on no animation.
    Playhead() = default;
    explicit Playhead(const skeleton::Animation& animation) : _animation(&animation), _running(true) {}

    float time() const { return static_cast<float>(_time); }
    bool isRunning() const { return _running; }

    /// However long the step, it passes each frame event once at most.
    void advance(double seconds);

    /// The next frame event that was passed, or null.
    const skeleton::FrameEvent* takeEvent();
    /// True once, when an animation that does not loop has reached its end.
    bool takeCompletion();

private:
    void passEvents();

    const skeleton::Animation* _animation = nullptr;
    double _time = 0;
    std::size_t _nextEvent = 0;
    std::size_t _untakenEvents = 0;
    bool _running = false;
    bool _completed = false;
};

} // namespace ivel
