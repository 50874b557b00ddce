#pragma once

#include "desktop/Handset.h"
#include "desktop/sdl/DesktopIdentity.h"
#include "desktop/sdl/InputMapper.h"
#include "desktop/sdl/InputMethod.h"
#include "desktop/sdl/MixerAudio.h"
#include "desktop/sdl/Window.h"
#include "desktop/system/CurlHttp.h"
#include "desktop/system/FileStorage.h"
#include "desktop/system/FramePacer.h"
#include "desktop/system/SystemClock.h"
#include "desktop/system/UserFolders.h"

#include <optional>

namespace ivel::desktop {

/// The desktop playing a phone: a window, sound, files and a network around a Handset, and the loop that drives it.
class DesktopPhone
{
public:
    /// Throws std::runtime_error when it can have no window.
    explicit DesktopPhone(const UserFolders& folders);
    ~DesktopPhone();

    /// Plays the game until it exits or the window is closed.
    void run(const Settings& settings);

private:
    void awaitEvents();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void setActive(bool active);
    void fitToWindow();
    void advance();
    void draw();

    Window _window;
    InputMethod _inputMethod;
    MixerAudio _audio;
    SystemClock _clock;
    platform::SeededChance _chance{std::random_device()()};
    FileStorage _storage;
    FileStorage _deviceFiles;
    CurlHttp _http;
    Handset _handset;
    DesktopIdentity _identity;
    platform::Phone _phone;
    std::optional<InputMapper> _input;
    FramePacer _pacer;
    bool _stale = true;
};

} // namespace ivel::desktop
