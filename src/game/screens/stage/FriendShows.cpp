/*
 * Swaps the characters, the nickname and the board's friend flag over to a queued player's show,
 * then back; takeNext comes first, putOn uses what it stored, and restore ends the loan.
 */
#include "game/screens/stage/FriendShows.h"

#include "game/manager/BoardMgr.h"
#include "game/objects/ani/CharSp.h"

namespace ivel {

bool FriendShows::takeNext()
{
    BoardMgr& board = BoardMgr::getInstance();
    while (const auto player = board.getRandUserData()) {
        const auto show = OutfitRecord::fromWeb(player->sdata);
        if (!show)
            continue;
        SaveMgr::getInstance().saveLocal();
        // In a run of shows only the first records the outfits; by the second the characters may
        // be wearing a stranger's.
        if (!_own)
            _own = _chars.record();
        _show = *show;
        _nick = player->nick;
        board.friFlag = true;
        return true;
    }
    return false;
}

void FriendShows::putOn()
{
    SaveMgr::getInstance().setNick(_nick);
    _chars.parseData(_show);
}

void FriendShows::restore()
{
    const auto own = std::exchange(_own, std::nullopt);
    if (!own)
        return;
    _chars.parseData(*own);
    SaveMgr& saves = SaveMgr::getInstance();
    saves.setNick(saves.getOwnNick());
    BoardMgr::getInstance().friFlag = false;
}

} // namespace ivel
