#pragma once

#include "support/EngineDriver.h"
#include "support/GlContext.h"

namespace ivel::test {

/// The real engine on a real GL context, with no game on it.
struct BareEngine : EngineDriver
{
    struct Keyboard : platform::Keyboard
    {
        void beginEdit(const platform::EditArea&) override { up = true; }
        void endEdit() override { up = false; }

        bool up = false;
    };

    Engine& driven() override { return engine; }

    GlContext gl;
    Keyboard keyboard;
    Engine engine{keyboard, {800, 480}};
    Stage& stage = engine.stage();
    Scope scope;
};

} // namespace ivel::test
