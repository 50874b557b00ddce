#pragma once

#include "game/Singleton.h"
#include "game/StageSize.h"

#include <algorithm>

namespace ivel {

class StarBtn;

/// Turns what the player does into flying stars of experience.
// UNFINISHED
class StarMgr : public Singleton<StarMgr>
{
public:
    static constexpr int CHAR_TOUCH_EXP = 3;
    static constexpr double CHAR_TOUCH_PROB = 0.01;

    void init(StarBtn& /*button*/) {}

    /// With the given chance, launches `count` stars, each worth `value`, from a point of the stage.
    void makeStar(float /*x*/, float /*y*/, int /*count*/, double /*chance*/ = 1, int /*value*/ = 1) {}

    /// Pays a reward from the centre of the stage: a star a point, and one big star for all beyond the nineteenth.
    void makeReward(int points)
    {
        constexpr int MOST_STARS = 19;
        if (points > MOST_STARS)
            makeStar(STAGE_CENTRE.x, STAGE_CENTRE.y, 1, 1, points - MOST_STARS);
        makeStar(STAGE_CENTRE.x, STAGE_CENTRE.y, std::min(points, MOST_STARS));
    }
};

} // namespace ivel
