/*
 * The visible flag stands for the unpaid prize: a draw in redraw sets it, and pay clears it before
 * launching the stars, so one showing pays at most once.
 */
#include "game/objects/StarMark.h"

#include "game/Assets.h"
#include "game/Run.h"

namespace ivel {

StarMark::StarMark(StarPrize prize) : Image(Assets::getPopup().getTexture("starObj0000")), _prize(prize)
{
    setVisible(false);
    setTouchable(false);
}

void StarMark::redraw()
{
    setVisible(StarMgr::starsRemain() && Run::chance(_prize.prob));
}

void StarMark::redrawBelowTop()
{
    if (StarMgr::starsRemain())
        redraw();
}

void StarMark::pay(Point from)
{
    if (!visible())
        return;
    setVisible(false);
    StarMgr::getInstance().makeStar(from.x, from.y, _prize.exp);
}

} // namespace ivel
