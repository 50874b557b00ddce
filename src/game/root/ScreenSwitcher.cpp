/*
 * Changes screens on NavigationEvents whose id joins two screen names, such as "setupToGame". With
 * ani set, the cover goes up, the source is torn down and then the target is entered, on timers
 * held by _scope; without it the target is entered at once. arrive records the target in
 * _nowScreen, which the later advert step reads to decide whether a full banner or the random vote
 * may follow. _underWay is set for the covered part and makes further events drop until arrive.
 */
#include "game/root/ScreenSwitcher.h"

#include "game/Assets.h"
#include "game/Game.h"
#include "game/Run.h"
#include "game/events/NavigationEvent.h"
#include "game/manager/AdMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/screens/Screen.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace ivel {
namespace {

constexpr Seconds COVER_FADE_IN = 0.15s;
constexpr Seconds COVER_STAYS_UNTIL = 1.0s;
constexpr Seconds COVER_FADE_OUT = 0.1s;
// Leaving and arriving fall between 0.15 s, when the cover is fully shown, and 1.0 s, when it
// starts to fade, so the player sees neither.
constexpr Seconds LEAVE_AT = 0.2s;
constexpr Seconds ARRIVE_AT = 0.4s;
constexpr Seconds INTERSTITIAL_DELAY = 0.8s;
constexpr Seconds RANDOM_VOTE_DELAY = 0.3s;

constexpr double RANDOM_VOTE_PROB = 0.15;
constexpr double ALWAYS = 1;
constexpr std::string_view ID_JOINT = "To";

} // namespace

TransitionCover::TransitionCover() : Image(Assets::getPopup().getTexture("interLoad0000"))
{
    setPosition(-1, -1);
    setVisible(false);
}

void TransitionCover::showInterload()
{
    // Drops the pending tweens and the hide of an earlier run, which would otherwise end this one
    // too soon.
    _showing.clear();
    setVisible(true);
    setAlpha(0);
    _showing.tween(*this, COVER_FADE_IN, {.alpha = 1});
    _showing.tween(*this, COVER_FADE_OUT, {.alpha = 0, .delay = COVER_STAYS_UNTIL});
    _showing.after(COVER_STAYS_UNTIL + COVER_FADE_OUT, [this] { setVisible(false); });
    SoundMgr::getInstance().playSound(SOUND_LOADING);
}

ScreenSwitcher::ScreenSwitcher(Game& game, TransitionCover& cover, Screens screens)
    : _game(game), _cover(cover), _screens(screens)
{
    game.on<NavigationEvent>(_scope, [this](const NavigationEvent& event) { onChangeScreen(event); });
}

// Ignores the case of the asked name, so "Game" finds "game"; the known names must therefore stay
// in lower case. Null means no such screen.
Screen* ScreenSwitcher::screenNamed(std::string_view name) const
{
    const std::pair<std::string_view, Screen*> named[] = {{"intro", &_screens.intro}, {"setup", &_screens.setup},
                                                          {"game", &_screens.game},   {"photo", &_screens.photo},
                                                          {"stage", &_screens.stage}, {"cartoon", &_screens.cartoon},
                                                          {"board", &_screens.board}};
    const auto inLowerCase = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& [known, screen] : named) {
        if (std::ranges::equal(known, name, {}, {}, inLowerCase))
            return screen;
    }
    return nullptr;
}

void ScreenSwitcher::onChangeScreen(const NavigationEvent& event)
{
    // The cover stops new touches only: a second finger that already held a button can still let go of it.
    if (_underWay)
        return;

    const std::string_view id = event.id;
    // In "setupToGame" the joint is at 5, which leaves "setup" and "Game". An id without "To" is
    // taken whole as the source and has no target.
    const std::size_t joint = id.find(ID_JOINT);
    Screen* source = screenNamed(id.substr(0, joint));
    Screen* target = joint == std::string_view::npos ? nullptr : screenNamed(id.substr(joint + ID_JOINT.size()));
    if (!event.ani) {
        arrive(source, target);
        return;
    }

    _underWay = true;
    _cover.showInterload();
    if (source)
        _scope.after(LEAVE_AT, [source] { source->disposeTemporarily(); });
    _scope.after(ARRIVE_AT, [this, source, target] { arrive(source, target); });
}

void ScreenSwitcher::arrive(const Screen* source, Screen* target)
{
    _underWay = false;
    // Set before the advert step, which asks which screen this is.
    _nowScreen = target;
    scheduleInterstitial();
    if (target)
        enter(source, *target);
}

void ScreenSwitcher::enter(const Screen* source, Screen& target)
{
    const auto isHome = [this](const Screen* screen) { return screen == &_screens.game || screen == &_screens.setup; };
    SoundMgr& sound = SoundMgr::getInstance();

    if (!target.isDraw())
        target.drawGame();
    if (&target == &_screens.board)
        sound.playMusic(SoundMgr::BGM0);
    if (&target == &_screens.photo && source == &_screens.board)
        _game.linkScorePop();
    target.initialize();

    const bool isRoom = &target == &_screens.photo || &target == &_screens.stage || &target == &_screens.cartoon;
    // Going between setup and game leaves the music alone; coming home from elsewhere asks for it
    // again.
    if (isRoom)
        sound.playMusic(SoundMgr::BGM1);
    else if (isHome(&target) && !isHome(source))
        sound.playMusic(SoundMgr::BGM0);
}

void ScreenSwitcher::scheduleInterstitial()
{
    // The first arrival at setup brings no advert. The exchange runs after the screen test, so
    // arrivals elsewhere do not use up the flag here.
    if (_nowScreen == &_screens.setup && std::exchange(_setupFirst, false))
        return;

    // The first arrival at game also uses up setup's free pass. On Android it asks for a banner
    // with probability 1; on other platforms nothing follows.
    if (_nowScreen == &_screens.game && std::exchange(_gameFirst, false)) {
        _setupFirst = false;
        if (Run::isAndroid())
            _scope.after(INTERSTITIAL_DELAY, [this] { showFullBanner(ALWAYS); });
    } else {
        _scope.after(INTERSTITIAL_DELAY, [this] { showFullBanner(AdMgr::SERVER_PROB); });
    }
}

void ScreenSwitcher::showFullBanner(double probability)
{
    // A banner asked for with ALWAYS has no substitute; the vote is drawn after a SERVER_PROB
    // request that showed nothing.
    if (AdMgr::getInstance().showFullBanner(probability) || probability == ALWAYS)
        return;
    if (Run::chance(RANDOM_VOTE_PROB) && _nowScreen != &_screens.board)
        _scope.after(RANDOM_VOTE_DELAY, [this] { _game.showCustomPopup("randvote"); });
}

} // namespace ivel
