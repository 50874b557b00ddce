/*
 * Holds server replies until the screens take them, and settles the player's level between server
 * and device. setLvList records the server's level for this build, and chkUpdateLevel compares it
 * with the local one, so the list should arrive first. Queued players leave as they are read,
 * while notices stay unless the caller asks for their removal.
 */
#include "game/manager/BoardMgr.h"

#include "game/Run.h"
#include "game/manager/SaveMgr.h"
#include "game/net/ConnectMgr.h"

#include <algorithm>
#include <iterator>

namespace ivel {

void BoardMgr::init(BoardView& board)
{
    attach(board);
    _players.clear();
    friFlag = false;
    loadWeekQueenData();
}

// The local file is read first, so that the comparison uses the stored experience. With server
// level 7 and local level 5, the experience becomes startOf(7) and is saved; with 5 and 7, the
// local level goes to the server instead.
void BoardMgr::chkUpdateLevel()
{
    SaveMgr::getInstance().loadLvLocal();
    if (_serverLevel < getLevel()) {
        ConnectMgr::getInstance().saveLvData();
    } else if (_serverLevel > getLevel()) {
        setExp(startOf(_serverLevel));
        SaveMgr::getInstance().saveLvLocal();
    }
}

std::vector<NoticeData> BoardMgr::getNoticeData(std::string_view type, bool remove)
{
    const auto hasType = [type](const NoticeData& notice) { return notice.type == type; };
    std::vector<NoticeData> found;
    std::ranges::copy_if(_notices, std::back_inserter(found), hasType);
    if (remove)
        std::erase_if(_notices, hasType);
    return found;
}

std::optional<UserData> BoardMgr::getRandUserData()
{
    std::optional<UserData> oldest;
    if (!_players.empty()) {
        oldest = std::move(_players.front());
        _players.pop_front();
    }
    return oldest;
}

void BoardMgr::setLvList(const std::vector<LevelRow>& levels)
{
    for (const LevelRow& level : levels) {
        for (GameRow& game : _games) {
            if (game.fcode == level.fcode)
                game.lv = std::clamp(level.lv, 0, MAX_LEVEL);
        }
        if (level.fcode == Run::settings().FASHION_ID)
            _serverLevel = std::min(level.lv, MAX_LEVEL);
    }
}

void BoardMgr::setMaxCartoonNum(int panels)
{
    if (panels >= 1)
        _cartoonNum = std::min(panels, MAX_CARTOON_NUM);
}

} // namespace ivel
