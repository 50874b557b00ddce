#pragma once

#include "engine/Scope.h"
#include "game/Run.h"

namespace ivel {

class Game;
class Image;
class PopExit;

/// The application. Making one starts the game on a phone: it finds out who and where the player is, shows the splash,
/// makes the root and hands over to the title. From then on it answers the Back key and the phone's lifecycle.
/// The host feeds Run::engine() its frames and touches.
class Main
{
public:
    /// A GL context must be current.
    Main(platform::Phone& phone, const Settings& settings, PixelSize screenSize);
    ~Main();

    /// Whether the stage takes touches; the exit popup, which lies above it, switches them off while it is open.
    void touchableGame(bool touchable);

private:
    void identify();
    void showSplash();
    void layOutOverlay();
    void createStageScreen();
    void removeLogo();
    void keyboardEvent();
    void deactivateHandler();
    void activateHandler();

    Run _run;
    std::shared_ptr<Image> _splash;
    std::shared_ptr<PopExit> _popExit;
    std::shared_ptr<Game> _game;
    Scope _scope;
};

} // namespace ivel
