#pragma once

#include "engine/display/Sprite.h"
#include "game/objects/BoardData.h"

namespace ivel {

class Clip;
class Effect;
class LoadImage;
class NumObj;
class TextField;
class VoteBtn;

/// One side of the random vote: a framed photo, its author, its vote button, and a count that stays secret until the
/// player has chosen.
class Candidate : public Sprite
{
public:
    /// The middle of the photo.
    static constexpr Point CENTRE{192, 132};

    Candidate();

    /// Back to an empty frame.
    void clear();
    void fill(const BoardData& entry);

    /// Counts the player's vote.
    void choose();
    /// Shows the count with a pop and a burst of stars.
    void reveal();

    int idx() const { return _idx; }
    VoteBtn& voteBtn() { return *_voteBtn; }

private:
    int _idx = 0;
    int _votes = 0;
    std::shared_ptr<LoadImage> _picture;
    std::shared_ptr<Clip> _countPlate;
    std::shared_ptr<NumObj> _count;
    std::shared_ptr<Sprite> _namePlate;
    std::shared_ptr<TextField> _nick;
    std::shared_ptr<VoteBtn> _voteBtn;
    std::shared_ptr<Effect> _burst;
};

} // namespace ivel
