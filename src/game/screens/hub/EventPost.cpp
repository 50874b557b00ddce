/*
 * Shows or hides the post box by the number of waiting events, and turns a release on it into a
 * popup. The count is read again after each announcement, since that may have changed it.
 */
#include "game/screens/hub/EventPost.h"

#include "game/Game.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Tap.h"

namespace ivel {

void EventPost::start(Scope& visit)
{
    onRelease(*this, visit, [this] {
        announce();
        showEvtBtn();
    });
    showEvtBtn();
}

void EventPost::showEvtBtn()
{
    if (const int waiting = BoardMgr::getInstance().getEvtDataNum(); waiting > 0)
        init(waiting);
    else
        destroy();
}

void EventPost::announce()
{
    BoardMgr& board = BoardMgr::getInstance();
    const auto event = board.getEvtData();
    if (!event)
        return;
    SoundMgr::getInstance().playSound(SOUND_CLICK);
    // The queen's index goes first and the other kind's second, with -1 for the one not meant.
    if (event->type == "queen")
        board.saveWeekQueenData(event->dat->idx, -1);
    else
        board.saveWeekQueenData(-1, event->dat->idx);
    _game.showCustomPopup(event->type, event->dat);
}

} // namespace ivel
