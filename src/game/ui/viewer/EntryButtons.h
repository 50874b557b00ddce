#pragma once

#include "engine/display/Sprite.h"
#include "game/ui/PopupArguments.h"

namespace ivel {

class Button;
class VoteBtn;

/// What the strip viewer offers for a strip from the board: to vote for it, to report it, or to remove one's own.
class EntryButtons : public Sprite
{
public:
    EntryButtons();

    /// Shows those that the showing calls for. They answer until `scope` ends. `onCounted` hears when the entry
    /// has got one more vote.
    void show(Scope& scope, const CartoonShowing& showing, std::function<void()> onCounted);

private:
    void setVoteState(VoteState state);
    void vote(Scope& scope);
    void afterVote(bool accepted);

    std::shared_ptr<VoteBtn> _voteBtn;
    std::shared_ptr<Button> _remBtn;
    std::shared_ptr<Button> _reportBtn;
    BoardDataPtr _entry;
    std::weak_ptr<BoardObj> _card;
    VoteState _voteState = VoteState::NoVoting;
    std::function<void()> _onCounted;
};

} // namespace ivel
