#pragma once

#include "engine/display/Sprite.h"
#include "game/ui/PopupArguments.h"

namespace ivel {

class Button;
class Clip;
class InBoard;
class LoadImage;
class TextField;
class VoteBtn;

/// One card of the contest board: an entry's picture, date, author and votes, and what the player may do with it.
/// The board refills the same ten cards for every page.
class BoardObj : public Sprite
{
public:
    explicit BoardObj(InBoard& board);

    /// Fills the card, or without an entry empties it. `rem` offers the removal; `local` says that the entry is a
    /// picture of the device folder.
    void init(BoardDataPtr entry = nullptr, VoteState voteState = VoteState::NoVoting, bool rem = false,
              bool local = false);

    /// The server has answered this card's vote. A refused vote is used up, but not counted.
    void afterVote(bool accepted);

    /// The strip viewer has voted for this card's entry, and counted the vote in it.
    void afterVoteCartoon();

    const BoardDataPtr& data() const { return _data; }
    VoteState voteState() const { return _voteType; }

private:
    void markVoted();
    void showVotes();
    void loadPicture(bool local);
    void listen();
    void vote();
    void askToRemove();

    InBoard& _board;
    BoardDataPtr _data;
    VoteState _voteType = VoteState::NoVoting;
    bool _rem = false;

    std::shared_ptr<LoadImage> _picture;
    std::shared_ptr<Sprite> _titleBar;
    std::shared_ptr<Clip> _winMark;
    std::shared_ptr<TextField> _title;
    std::shared_ptr<TextField> _date;
    std::shared_ptr<TextField> _nick;
    std::shared_ptr<TextField> _votes;
    std::shared_ptr<VoteBtn> _voteBtn;
    std::shared_ptr<Button> _viewBtn;
    std::shared_ptr<Button> _remBtn;

    /// Ends when the card is filled again, so that nothing meant for one entry reaches the next.
    Scope _filling;
};

} // namespace ivel
