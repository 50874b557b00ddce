#pragma once

#include "game/Singleton.h"

namespace ivel {

/// Turns what the player does into flying stars of experience.
// UNFINISHED
class StarMgr : public Singleton<StarMgr>
{
public:
    static constexpr int CHAR_TOUCH_EXP = 3;
    static constexpr double CHAR_TOUCH_PROB = 0.01;

    /// With the given chance, launches `count` stars, each worth `value`, from a point of the stage.
    void makeStar(float /*x*/, float /*y*/, int /*count*/, double /*chance*/ = 1, int /*value*/ = 1) {}
};

} // namespace ivel
