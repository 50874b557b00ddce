#pragma once

#include "engine/display/Sprite.h"

#include <string_view>
#include <vector>

namespace ivel {

class Game;

/// What the seven screens have in common. A screen lives for the whole run but has a display only while it is visited:
/// Game has it built and entered on arrival, and torn down on leaving. Each screen fills in build, enter and leave.
class Screen : public Sprite
{
public:
    bool isDraw() const { return _isDraw; }
    void drawGame();
    void initialize();

    /// Hides the screen, ends its visit, and lets go of its children, the star button and its atlases.
    void disposeTemporarily();

    /// Takes the star button back from a popup that borrowed it, if this screen shows one.
    void reinitStarBtn();

protected:
    /// `atlases` are the keys of those that are released when the screen is left.
    Screen(Game& game, std::vector<std::string_view> atlases);

    virtual void build() = 0;
    virtual void enter() = 0;

    /// Stops what the screen has borrowed, and drops its own pointers to the display so that the pictures are freed.
    virtual void leave() = 0;

    /// Puts the shared star button on top and starts it, for the rest of the visit.
    void takeStarBtn();

    /// Asks for the room's introduction the first time in a run, and for one of its hints after that.
    void askForTip(std::string_view introduction, std::string_view hints);

    /// Asks Game for a switch, such as "photoToBoard".
    void navigate(std::string_view id);

    Game& _game;

    /// Owns every listener, tween, delayed call and request of the visit.
    Scope _visit;

private:
    std::vector<std::string_view> _atlases;
    bool _isDraw = false;
    bool _hasStarBtn = false;
    bool _introduced = false;
};

} // namespace ivel
