/*
 * Takes a screen through its visit: drawGame() builds the display, initialize() shows and enters
 * it, and disposeTemporarily() undoes both, so that the next visit has to build again.
 */
#include "game/screens/Screen.h"

#include "game/Assets.h"
#include "game/Game.h"
#include "game/events/NavigationEvent.h"
#include "game/objects/StarBtn.h"

#include <utility>

namespace ivel {

Screen::Screen(Game& game, std::vector<std::string_view> atlases) : _game(game), _atlases(std::move(atlases))
{
    setVisible(false);
}

void Screen::drawGame()
{
    build();
    _isDraw = true;
}

void Screen::initialize()
{
    setVisible(true);
    enter();
}

void Screen::disposeTemporarily()
{
    // Clearing the flag here makes a second call harmless: leave() runs once for each build.
    if (!std::exchange(_isDraw, false))
        return;
    setVisible(false);
    leave();
    // Listeners and delayed calls may refer to the children, so they have to end before the
    // children go.
    _visit.clear();
    if (std::exchange(_hasStarBtn, false))
        _game.getStarBtn()->destroy();
    removeChildren();
    for (const std::string_view atlas : _atlases)
        Assets::removeTextureAtlas(atlas);
}

void Screen::reinitStarBtn()
{
    // A screen that has not taken the button in this visit leaves it alone.
    if (_hasStarBtn)
        addChild(_game.getStarBtn());
}

void Screen::takeStarBtn()
{
    _hasStarBtn = true;
    addChild(_game.getStarBtn());
    _game.getStarBtn()->init();
}

void Screen::askForTip(std::string_view introduction, std::string_view hints)
{
    // The flag survives disposeTemporarily(), so later visits get hints too.
    _game.showCustomPopup("tip", std::string(std::exchange(_introduced, true) ? hints : introduction));
}

void Screen::navigate(std::string_view id)
{
    dispatch(NavigationEvent{std::string(id)});
}

} // namespace ivel
