#pragma once

#include "game/screens/Screen.h"

namespace ivel {

class Button;
class TitleAni;

/// The title, shown once in a run. It has the version checked, fetches the game info on a tap, and leads on to the
/// dress-up hub, or to the setup screen for a new player.
class Intro : public Screen
{
public:
    explicit Intro(Game& game);

    /// Leaves the title as soon as a rewarded video is ready, or after a few seconds without one.
    void chkAndGoGame();

private:
    void build() override;
    void enter() override;
    void leave() override;

    void addTapText();
    void addButtons();
    void addVersionLabel();

    std::shared_ptr<TitleAni> _titleAni;
    std::shared_ptr<Button> _soundBtn;
    int _chkAndGoCnt = 0;
};

} // namespace ivel
