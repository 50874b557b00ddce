#pragma once

#include "game/Singleton.h"
#include "game/manager/board/ContestLists.h"
#include "game/manager/board/ContestTally.h"
#include "game/manager/board/Experience.h"
#include "game/manager/board/Queens.h"
#include "game/manager/board/ServerClock.h"
#include "game/net/Replies.h"

#include <deque>
#include <optional>
#include <vector>

namespace ivel {

/// The hub of the game's data: the one place where screens find the player's level and whatever the servers have sent.
/// Each of its bases, in board/, does one job and knows nothing of the others; the small stores of the game info and
/// the level sync are its own.
class BoardMgr : public Singleton<BoardMgr>,
                 public Experience,
                 public ContestLists,
                 public ContestTally,
                 public Queens,
                 public ServerClock
{
public:
    static constexpr int DEFAULT_CARTOON_NUM = 4;
    /// As many panel slots as fit under the cartoon maker's panel.
    static constexpr int MAX_CARTOON_NUM = 5;

    BoardMgr() : Singleton(UNGUARDED) {}

    /// Meets the board, which lives for the rest of the run, and reads who was announced as queen last.
    void init(BoardView& board);

    /// Brings the server's level and the local one to the higher of the two, without stars or a popup.
    void chkUpdateLevel();

    void setNoticeData(std::vector<NoticeData> notices) { _notices = std::move(notices); }
    /// The notices of one type in the order sent; empty when there is none.
    std::vector<NoticeData> getNoticeData(std::string_view type, bool remove = false);

    void setRandUserData(const std::vector<UserData>& players) { _players.assign(players.begin(), players.end()); }
    /// Takes the oldest of the other players' shows out of the queue.
    std::optional<UserData> getRandUserData();

    /// The maker's games. On iOS the new-games popup sorts them in place.
    void setNewList(std::vector<GameRow> games) { _games = std::move(games); }
    std::vector<GameRow>& getNewList() { return _games; }
    /// Notes the player's level in each of the games, this one included.
    void setLvList(const std::vector<LevelRow>& levels);

    /// The votes that the player's entries have received, waiting to be paid as stars.
    void setBonusExp(int votes) { _bonusExp = votes; }
    int getBonusExp() const { return _bonusExp; }

    /// The panels of a cartoon strip, from 1 to MAX_CARTOON_NUM. Setting a number below 1 changes nothing.
    int max_cartoon_num() const { return _cartoonNum; }
    void setMaxCartoonNum(int panels);

    /// True while another player's show is on the stage.
    bool friFlag = false;

private:
    std::vector<NoticeData> _notices;
    std::deque<UserData> _players;
    std::vector<GameRow> _games;
    int _serverLevel = -1;
    int _bonusExp = 0;
    int _cartoonNum = DEFAULT_CARTOON_NUM;
};

} // namespace ivel
