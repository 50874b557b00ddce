#pragma once

#include "desktop/standins/StandIns.h"
#include "desktop/system/Heap.h"
#include "engine/picture/Bitmap.h"
#include "game/Settings.h"

#include <memory>

namespace ivel {
class Engine;
class Main;
} // namespace ivel

namespace ivel::desktop {

/// One run of the game on a phone: the application's lifecycle and the stand-ins around it. It has no window, clock or
/// loop of its own, so that the desktop and the test phone can drive the very same thing.
class Handset : public platform::Application
{
public:
    /// What is left for the driver to do.
    struct Hooks
    {
        std::function<void(const std::string& url)> openWebPage;
        std::function<void(bool awake)> keepAwake;
    };

    Handset(platform::Clock& clock, platform::Storage& storage, Hooks hooks);
    ~Handset() override;

    StandIns& standIns() { return _standIns; }

    /// Starts the game; a GL context must be current. The phone must live until `shutDown`.
    void launch(platform::Phone& phone, const Settings& settings, PixelSize screenSize);
    void shutDown();

    Engine& engine();

    /// One frame: what the native side has to say, then the engine's tick. Nothing while inactive or after an exit.
    void tick();

    /// Repeating the state that holds does nothing, so the game sees the two strictly in turn.
    void setActive(bool active);
    bool active() const { return _active; }

    /// The key goes to the first that wants it: the soft keyboard, a modal panel, the game.
    void pressBack();

    /// Ends the run from outside, after giving the game a moment to save.
    void close();
    bool exited() const { return _exited; }

    void keepAwake(bool awake) override { _hooks.keepAwake(awake); }
    void openUrl(std::string_view url) override;
    void exit() override;

    /// Every address that the game asks for, opened or not.
    platform::Broadcast<std::string_view> urlAsked;

private:
    Hooks _hooks;
    StandIns _standIns;
    std::unique_ptr<Main> _main;
    platform::Handle _returns;
    HeapTrimmer _heap;
    bool _active = true;
    bool _exited = false;
};

} // namespace ivel::desktop
