#pragma once

#include "engine/Geometry.h"
#include "game/Singleton.h"

namespace ivel {

class StarBtn;

/// What an action may earn: with the chance `prob`, `exp` stars worth a point each.
struct StarPrize
{
    double prob;
    int exp;
};

/// Turns what the player does into experience: into flying stars while the star button is shown, and straight into
/// points while it is not. Places are in stage units.
class StarMgr : public Singleton<StarMgr>
{
public:
    /// The chance that a small launch grows by half.
    static constexpr double RANDOM_MUL = 0.03;

    // Drawn for at the moment of the action; see makeStar.
    static constexpr StarPrize CHAR_TOUCH{0.01, 3};
    static constexpr StarPrize INGAME_RANDOM{0.01, 5};
    static constexpr StarPrize BOARD_VOTE{1, 1};
    static constexpr StarPrize BOARD_RAND_VOTE{1, 3};
    static constexpr StarPrize DANCE_RANDOM{0.01, 5};
    static constexpr StarPrize DANCE_TOUCH{1, 1};

    // Drawn for beforehand, and shown on the control; see StarMark.
    static constexpr StarPrize INGAME_THUMB{0.04, 2};
    static constexpr StarPrize PHOTO_BG{0.05, 2};
    static constexpr StarPrize PHOTO_UPLOAD{0.1, 10};
    static constexpr StarPrize PHOTO_SAVE{0.05, 5};
    static constexpr StarPrize PHOTO_DECO{0.02, 3};
    static constexpr StarPrize PHOTO_SHARE{0.1, 10};
    static constexpr StarPrize PHOTO_DECO_IN{0.03, 2};
    static constexpr StarPrize DANCE_THUMB{0.05, 2};
    static constexpr StarPrize CARTOON_THUMB{0.05, 2};

    StarMgr() : Singleton(UNGUARDED) {}

    /// Meets the star button, which lives for the rest of the run.
    void init(StarBtn& button) { _button = &button; }

    /// With the given chance, launches `count` stars worth `expEach`. While the button is hidden there is no draw, and
    /// a level that is reached goes uncelebrated.
    void makeStar(float x, float y, int count, double prob = 1, int expEach = 1);
    void makeStar(Point from, StarPrize prize) { makeStar(from.x, from.y, prize.exp, prize.prob); }

    /// Pays a reward from the centre of the stage: a star a point, and one big star for all beyond the nineteenth.
    void makeReward(int points);

    /// False at the top level, where no star flies any more.
    static bool starsRemain();

private:
    StarBtn* _button = nullptr;
};

} // namespace ivel
