/*
 * Drives a Handset from one loop on the thread that calls run(). Each pass moves the network
 * along, plays the ticks that are due, draws if something made the picture stale, then waits and
 * handles the queued events. Ticks, resizes and exposure set the stale flag, so an inactive window
 * is still redrawn when needed. Losing the focus stops ticks, input and sound, but not transfers.
 */
#include "desktop/DesktopPhone.h"

#include "engine/Engine.h"

#include <thread>

namespace ivel::desktop {

namespace {

using Time = std::chrono::steady_clock;

/// How often requests are moved along while the application is inactive, so that none runs into its time limit.
constexpr int INACTIVE_TRANSFER_MS = 50;

} // namespace

DesktopPhone::DesktopPhone(const UserFolders& folders)
    : _storage(folders.storage(), folders.pictures), _deviceFiles(folders.device(), folders.pictures),
      _handset(_clock, _storage,
               {.openWebPage = [](const std::string& url) { SDL_OpenURL(url.c_str()); },
                .keepAwake = [this](bool awake) { _window.keepAwake(awake); }}),
      _identity(_deviceFiles, _handset.standIns().surroundings().outbox), _phone{.application = _handset,
                                                                                 .clock = _clock,
                                                                                 .chance = _chance,
                                                                                 .storage = _storage,
                                                                                 .http = _http,
                                                                                 .audio = _audio,
                                                                                 .keyboard = _inputMethod,
                                                                                 .alerts = _handset.standIns(),
                                                                                 .extensions = _handset.standIns(),
                                                                                 .photos = _handset.standIns(),
                                                                                 .identity = _identity,
                                                                                 .networks =
                                                                                     _handset.standIns().networks()}
{
    removeDrafts(folders);
}

DesktopPhone::~DesktopPhone()
{
    // The game must go first: _identity and _phone are declared after _handset, so they are
    // destroyed before it, while the game needs its phone until shutDown().
    _handset.shutDown();
}

void DesktopPhone::run(const Settings& settings)
{
    _handset.launch(_phone, settings, _window.pixels());
    // The mapper needs the engine, so it can be made only after the launch, and fitToWindow()
    // already uses it.
    _input.emplace(_handset.engine(), _inputMethod);
    fitToWindow();
    _pacer.restart(Time::now());

    while (!_handset.exited()) {
        _http.transfer();
        if (_handset.active())
            advance();
        // The flag is cleared before drawing, and several ticks in one pass share a single
        // picture.
        if (std::exchange(_stale, false))
            draw();
        awaitEvents();
    }
}

void DesktopPhone::awaitEvents()
{
    // An active game sleeps until its next tick. An inactive one sleeps until an event comes,
    // waking every 50 ms only while requests are under way. Passing null leaves the event in the
    // queue for the loop below.
    if (_handset.active())
        std::this_thread::sleep_until(_pacer.nextTick());
    else if (_http.busy())
        SDL_WaitEventTimeout(nullptr, INACTIVE_TRANSFER_MS);
    else
        SDL_WaitEvent(nullptr);

    // The exit is checked before each poll, so nothing more is handled once an event has ended the
    // run.
    for (SDL_Event event; !_handset.exited() && SDL_PollEvent(&event);)
        handle(event);
}

void DesktopPhone::handle(const SDL_Event& event)
{
    if (event.type == SDL_QUIT)
        _handset.close();
    else if (event.type == SDL_WINDOWEVENT)
        handleWindow(event.window);
    else if (_handset.active() && _input->feed(event))
        _handset.pressBack();
}

void DesktopPhone::handleWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        setActive(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        setActive(false);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        fitToWindow();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        _stale = true;
        break;
    default:
        break;
    }
}

void DesktopPhone::setActive(bool active)
{
    // Stops a repeated focus event from opening or closing the sound device twice.
    if (active == _handset.active())
        return;
    if (active) {
        _audio.openDevice();
        _handset.setActive(true);
        _pacer.restart(Time::now());
    } else {
        // The reverse of activation: the device is open before the game hears that it is active,
        // and closes only after the game has heard that it is not.
        _input->focusLost();
        _handset.setActive(false);
        _audio.closeDevice();
    }
}

void DesktopPhone::fitToWindow()
{
    const PixelSize pixels = _window.pixels();
    _handset.engine().resize(pixels);
    // Pixels per window unit: 2880 pixels across a window 1440 wide give 2. The lower bound of 1
    // prevents a division by zero.
    const float density = static_cast<float>(pixels.width) / static_cast<float>(std::max(_window.size().width, 1));
    _input->setDensity(density);
    _inputMethod.setDensity(density);
    _stale = true;
}

void DesktopPhone::advance()
{
    // Replies are delivered before each tick, not once per pass: with three ticks due, all three
    // deliver and then play. With none due, nothing becomes stale.
    for (int ticks = _pacer.take(Time::now()); ticks > 0; --ticks) {
        _http.deliver();
        _handset.tick();
        _stale = true;
    }
}

void DesktopPhone::draw()
{
    // The renderer is told only once the new context exists, and before it has to render with it.
    if (_window.contextLost()) {
        _window.createContext();
        _handset.engine().renderer().contextReplaced();
    }
    _handset.engine().render();
    _window.present();
}

} // namespace ivel::desktop
