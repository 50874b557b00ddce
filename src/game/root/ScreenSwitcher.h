#pragma once

#include "engine/display/Image.h"

#include <string_view>

namespace ivel {

class Game;
class Screen;
struct NavigationEvent;

/// The curtain that hides a switch of screens, and takes the touches meanwhile.
class TransitionCover : public Image
{
public:
    TransitionCover();

    void showInterload();

private:
    Scope _showing;
};

/// Answers the NavigationEvents that reach Game: covers the stage, tears the old screen down, enters the new one with
/// its music, and afterwards may bring an interstitial or the random vote.
class ScreenSwitcher
{
public:
    struct Screens
    {
        Screen& intro;
        Screen& setup;
        Screen& game;
        Screen& photo;
        Screen& stage;
        Screen& cartoon;
        Screen& board;
    };

    ScreenSwitcher(Game& game, TransitionCover& cover, Screens screens);

    /// The target of the last switch that has arrived; null if that named no screen.
    Screen* nowScreen() const { return _nowScreen; }

private:
    Screen* screenNamed(std::string_view name) const;
    void onChangeScreen(const NavigationEvent& event);
    void arrive(const Screen* source, Screen* target);
    void enter(const Screen* source, Screen& target);
    void scheduleInterstitial();
    void showFullBanner(double probability);

    Game& _game;
    TransitionCover& _cover;
    Screens _screens;
    Screen* _nowScreen = &_screens.intro;
    bool _underWay = false;
    bool _setupFirst = true;
    bool _gameFirst = true;
    Scope _scope;
};

} // namespace ivel
