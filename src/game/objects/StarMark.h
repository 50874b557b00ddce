#pragma once

#include "engine/display/Image.h"
#include "game/manager/StarMgr.h"

namespace ivel {

/// The star that now and then sits on a cell or a button, and pays when that control is first used. It is 44 units
/// square, starts hidden and takes no touches.
///
///     auto mark = cell->add<StarMark>(StarMgr::PHOTO_BG);
///     mark->redraw();              // on entry
///     mark->pay(touch.position);   // on every use
class StarMark : public Image
{
public:
    explicit StarMark(StarPrize prize);

    /// For a screen: one draw decides whether the mark shows. At the top level it hides, without a draw.
    void redraw();
    /// For a popup or a panel: the same, but at the top level the mark stays as it is.
    void redrawBelowTop();

    /// If the mark shows, hides it and launches its stars from a point of the stage.
    void pay(Point from);

private:
    StarPrize _prize;
};

} // namespace ivel
