#pragma once

// What screens hand to the shared popups through Game.

#include "engine/picture/Bitmap.h"
#include "game/objects/BoardData.h"

#include <variant>
#include <vector>

namespace ivel {

class BoardObj;

/// Why the level popup opens.
enum class StarOccasion
{
    Asked,
    LevelUp,
    LockedItem
};

/// A tip's kind or a notice's picture, a queen, or the level popup's occasion.
using PopupArgument = std::variant<std::monostate, std::string, BoardDataPtr, StarOccasion>;

enum class VoteState
{
    NoVoting,
    MayVote,
    Voted
};

/// What the strip viewer is to show.
struct CartoonShowing
{
    enum class Mode
    {
        TYPE_UPLOAD, ///< The player's own strip, fresh from the cartoon maker.
        TYPE_BOARD   ///< A strip from the board.
    };

    Mode mode = Mode::TYPE_UPLOAD;
    std::vector<Bitmap> panels;
    std::string title;
    BoardDataPtr entry;
    std::weak_ptr<BoardObj> card;
    VoteState voteState = VoteState::NoVoting;
    bool removable = false;
};

} // namespace ivel
