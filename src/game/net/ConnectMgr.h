#pragma once

#include "game/Singleton.h"
#include "game/manager/board/ContestLists.h"
#include "game/net/Caller.h"
#include "game/net/ServerLink.h"

#include <string>
#include <string_view>

namespace ivel {

class Game;
class Intro;

/// The game's client of its two servers, the contest server and the maker's portal: what each request carries, and
/// who gets what from its reply. No operation waits, and any number of requests may be under way at once.
/// docs/protocol.md describes the wire.
class ConnectMgr : public Singleton<ConnectMgr>
{
public:
    /// Both live for the rest of the run.
    void setGame(Game& game, Intro& intro);

    /// Waits a few seconds for the advertising id first, with the spinner up.
    void chkVersion();
    void getGameInfo();

    /// With `search`, the list holds the entries of that entry's author.
    void getListData(OrderType lType, int sidx, const BoardDataPtr& search = nullptr);

    /// The pictures are JPEG.
    void uploadData(const std::string& fileName, platform::ByteView picture);
    void uploadCartoon(const std::string& title, platform::ByteView thm, platform::ByteView img);

    /// The flag is "vote", "vote_cartoon" or "rand_vote". The caller hears of every reply, and whether it accepted.
    void voteData(int idx, Caller<bool> afterVote = {}, std::string_view flag = "vote");
    void removeData(int idx);
    void removeCaData(int idx);
    void reportCartoon(int idx);

    void saveData(const std::string& sdata);
    /// Queues other players' shows in BoardMgr. The caller hears of the request's end, also when it has brought none.
    void getRandData(Caller<> whenDone);
    /// The caller gets at least two entries, or the player is told that there are too few.
    void getRandSelectData(Caller<const std::vector<BoardDataPtr>&> initData);

    void saveLvData();
    void getUpStar();
    void connAdOru(std::string_view flag, const std::string& rewardApp, int rewardType, int rewardCode);

    void linkMoreGames() const;
    void linkMarket() const;
    const std::string& getIosUrl() const { return _iosUrl; }

private:
    void awaitAdId(int pollsLeft);
    void sendVersionCheck();
    void takeVersion(const VersionResult& result);
    void takeGameInfo(const GameInfoResult& result);

    Game* _game = nullptr;
    Intro* _intro = nullptr;
    std::string _iosUrl;
    std::string _moreUrl;
    ServerLink _link;
    Scope _adIdWait;
};

} // namespace ivel
