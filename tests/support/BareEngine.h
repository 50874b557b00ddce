#pragma once

#include "engine/Engine.h"
#include "support/GlContext.h"

namespace ivel::test {

/// The real engine on a real GL context, with no game on it.
struct BareEngine
{
    struct Keyboard : platform::Keyboard
    {
        void beginEdit(const platform::EditArea&) override { up = true; }
        void endEdit() override { up = false; }

        bool up = false;
    };

    void wait(Seconds time)
    {
        for (long frames = std::lround(time / FRAME_TIME); frames > 0; --frames)
            engine.tick();
    }

    void touch(TouchPhase phase, Point pixel, int id = 0)
    {
        engine.touch(id, phase, pixel);
        engine.tick();
    }

    void tap(Point pixel)
    {
        touch(TouchPhase::Began, pixel);
        touch(TouchPhase::Ended, pixel);
    }

    GlContext gl;
    Keyboard keyboard;
    Engine engine{keyboard, {800, 480}};
    Stage& stage = engine.stage();
    Scope scope;
};

} // namespace ivel::test
