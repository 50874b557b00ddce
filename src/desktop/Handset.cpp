/*
 * Turns the driver's calls into signals and ticks for the game. The flags _active and _exited gate
 * the ticks, and both change through std::exchange, so a signal goes out only on a real change.
 */
#include "desktop/Handset.h"

#include "desktop/standins/ads/Store.h"
#include "desktop/system/Links.h"
#include "engine/Engine.h"
#include "game/Main.h"

namespace ivel::desktop {

Handset::Handset(platform::Clock& clock, platform::Storage& storage, Hooks hooks)
    : _hooks(std::move(hooks)), _standIns(clock, storage)
{
    // A return must reach the game as a pause and a resume. Calling setActive(true) alone would
    // emit nothing while already active.
    _returns = _standIns.surroundings().returned.listen([this] {
        setActive(false);
        setActive(true);
    });
}

Handset::~Handset() = default;

void Handset::launch(platform::Phone& phone, const Settings& settings, PixelSize screenSize)
{
    _standIns.offerwall().connect(phone.http, settings.contestUrl);
    _main = std::make_unique<Main>(phone, settings, screenSize);
    // Comes after Main is made, because the panels attach to the running engine.
    _standIns.surroundings().panels.attach(engine());
}

void Handset::shutDown()
{
    _main.reset();
}

Engine& Handset::engine()
{
    return Run::engine();
}

void Handset::tick()
{
    if (!_active || _exited)
        return;
    _standIns.surroundings().outbox.deliver();
    engine().tick();
    _heap.follow(engine().renderer().context().textureBytes);
}

void Handset::setActive(bool active)
{
    if (std::exchange(_active, active) != active)
        (active ? activated : deactivated).emit();
}

void Handset::pressBack()
{
    TextFocus& focus = engine().textFocus();
    // One press does one thing: with a text field in focus it only drops the focus, and panels and
    // game hear nothing.
    if (focus.input())
        focus.moveTo(nullptr);
    else if (!_standIns.surroundings().panels.back())
        backKey.emit();
}

void Handset::close()
{
    // What was being typed counts as entered, and is saved with the rest.
    engine().textFocus().moveTo(nullptr);
    exit();
}

void Handset::exit()
{
    // The flag is set before the signal, so a listener that calls exit() again does not start a
    // second round.
    if (!std::exchange(_exited, true))
        closing.emit();
}

void Handset::openUrl(std::string_view url)
{
    urlAsked.emit(url);
    if (const auto appId = storeLinkApp(url))
        openStorePage(_standIns.surroundings(), *appId);
    else if (isWebLink(url))
        _hooks.openWebPage(std::string(url));
}

} // namespace ivel::desktop
