#pragma once

#include "game/objects/BoardData.h"
#include "game/ui/Popup.h"

#include <array>

namespace ivel {

class Button;
class Candidate;
class Clip;
class Effect;
class Game;

/// Puts two photos of the contest side by side, between screens, and takes one vote for either of them.
/// It shows the vote as counted whatever the server answers, and then closes by itself.
class PopRandVote : public Popup
{
public:
    explicit PopRandVote(Game& game);

    /// Opens, and asks the server for a pair.
    void init();

    /// Takes the pair; further entries are ignored.
    void initData(const std::vector<BoardDataPtr>& select);

private:
    void vote(Candidate& chosen);
    void playPlus(Point place);
    void dismiss();

    Game& _game;
    std::array<std::shared_ptr<Candidate>, 2> _sides;
    std::shared_ptr<Button> _closeBtn;
    std::shared_ptr<Clip> _plus;
    std::shared_ptr<Effect> _flash;
    /// Holds the buttons' listeners until the player has voted or closed.
    Scope _undecided;
};

} // namespace ivel
