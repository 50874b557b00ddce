#pragma once

#include "engine/Engine.h"

namespace ivel::test {

/// Time and fingers for an engine that has no phone around it. Each step of a touch takes a frame.
struct EngineDriver
{
    virtual ~EngineDriver() = default;
    virtual Engine& driven() = 0;

    void wait(Seconds time)
    {
        for (long frames = std::lround(time / FRAME_TIME); frames > 0; --frames)
            driven().tick();
    }

    void touch(TouchPhase phase, Point pixel, int id = 0)
    {
        driven().touch(id, phase, pixel);
        driven().tick();
    }

    void tap(Point pixel)
    {
        touch(TouchPhase::Began, pixel);
        touch(TouchPhase::Ended, pixel);
    }
};

} // namespace ivel::test
