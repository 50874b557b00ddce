/*
 * Sends an award to the star button while that is set and visible, and otherwise straight to
 * BoardMgr, followed by a local save. Rewards pass through makeStar too, so they take the same two
 * ways.
 */
#include "game/manager/StarMgr.h"

#include "game/StageSize.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/objects/StarBtn.h"

namespace ivel {

void StarMgr::makeStar(float x, float y, int count, double prob, int expEach)
{
    if (_button && _button->visible()) {
        _button->makeStar({x, y}, count, prob, expEach);
        return;
    }
    // Three stars worth 1 add 3 points; one star worth 11 adds 11.
    BoardMgr::getInstance().incExp(expEach > 1 ? expEach : count);
    SaveMgr::getInstance().saveLvLocal();
}

void StarMgr::makeReward(int points)
{
    constexpr int MOST_STARS = 19;
    // 30 points make one star worth 11, then 19 stars worth 1.
    if (points > MOST_STARS)
        makeStar(STAGE_CENTRE.x, STAGE_CENTRE.y, 1, 1, points - MOST_STARS);
    makeStar(STAGE_CENTRE.x, STAGE_CENTRE.y, std::min(points, MOST_STARS));
}

bool StarMgr::starsRemain()
{
    return BoardMgr::getInstance().getLevel() < BoardMgr::MAX_LEVEL;
}

} // namespace ivel
