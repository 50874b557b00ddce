#include "AtTitle.h"

#include "game/manager/LocalFile.h"
#include "game/manager/SaveMgr.h"

#include <climits>

namespace ivel::test {
namespace {

BoardDataPtr entry(int idx)
{
    return std::make_shared<BoardData>(idx, "", "", "", "", 0, "", "N");
}

struct NotingBoard : BoardView
{
    bool isShown() const override { return shown; }
    void setNowType(OrderType) override {}
    BoardDataPtr getSearchData() const override { return nullptr; }

    void setList(OrderType, const std::vector<BoardDataPtr>& page, int count) override
    {
        titles.clear();
        for (const auto& row : page)
            titles.push_back(row->title);
        total = count;
    }

    bool shown = true;
    Names titles;
    int total = -1;
};

class GameData : public AtTitle
{
protected:
    GameData() : AtTitle({.utcOffset = 9h}) { board().init(view); }

    NotingBoard view;
};

TEST(Experience, FollowsTheLevelTableAndNeverOverflows)
{
    const std::tuple<int, int, int, double> table[] = {
        {-1, 0, 0, 0},       {299, 0, 299, 299. / 300},     {300, 1, 0, 0},
        {1400, 2, 500, 0.5}, {3099, 3, 1199, 1199. / 1200}, {3100, 4, 0, 0},
        {4600, 5, 1500, 1},  {INT_MAX, 5, 1500, 1}};
    Experience experience;
    for (const auto& [points, level, inLevel, share] : table) {
        experience.setExp(points);
        EXPECT_EQ(std::tuple(experience.getLevel(), experience.getDisExp(), experience.getExpPer()),
                  std::tuple(level, inLevel, share));
    }
    experience.incExp(100);
    EXPECT_EQ(experience.getExp(), INT_MAX);
    EXPECT_EQ(Experience::getMaxExp(-1), 1500);
}

TEST_F(GameData, TheHigherOfTheLocalAndTheServersLevelWins)
{
    struct Case
    {
        int saved;
        std::vector<LevelRow> levels;
        int savedAfter;
        std::optional<int> reported;
    };
    const Case cases[] = {{0, {{"F0002", 3}}, 0, 0},
                          {500, {{"F0001", 3}}, 1900, {}},
                          {3200, {{"F0001", 2}}, 3200, 4},
                          {950, {{"F0001", 2}}, 950, {}}};
    for (const Case& some : cases) {
        EXPERIENCE_FILE.write(amf::Value::object({{"exp", some.saved}}));
        phone.http().forget();
        board().setLvList(some.levels);
        board().chkUpdateLevel();

        EXPECT_EQ(board().getExp(), some.savedAfter);
        EXPECT_EQ(EXPERIENCE_FILE.read()["exp"].asInt(), some.savedAfter);
        const auto reports = phone.http().requests("save_lv");
        EXPECT_EQ(reports.empty() ? std::nullopt : std::optional(objectOf(reports[0])["lv"].get<int>()), some.reported);
    }
}

TEST_F(GameData, AServerPageHoldsTenRowsAndIsNotRefilledAfterARemoval)
{
    Json rank = Json::array();
    for (int idx = 0; idx < 12; ++idx)
        rank.push_back({{"idx", idx}, {"title", std::to_string(idx)}});
    answer([] { board().getMoreList(OrderType::ORDER_VOTE, 0); }, replyOf({{"rank", rank}, {"cnt", 25}}, "FALSE"));
    EXPECT_EQ(view.titles.size(), 10u);

    answer([] { server().removeData(0); }, replyOf({{"idx", 0}}));
    answer([] { server().removeData(1); }, replyOf({{"idx", 1}}, "FALSE"));
    answer([] { server().removeCaData(11); }, replyOf({{"idx", 11}}));
    EXPECT_EQ(view.titles, (Names{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(view.total, 24);

    view.shown = false;
    board().removeOneList(1);
    EXPECT_EQ(view.total, 24);
}

TEST_F(GameData, TheDeviceFolderIsListedNewestFirstWithoutItsOtherFiles)
{
    for (const char letter : std::string_view("abcdefghijkl")) {
        phone.storage().write(std::string("/sdcard/FASHION_IVEL/") + letter + ".png", {});
        phone.storage().write(std::string("/sdcard/FASHION_IVEL/") + letter + ".txt", {});
    }
    board().getMoreList(OrderType::ORDER_MY_LOCAL, 10);
    EXPECT_EQ(view.titles, (Names{"b", "a"}));
    EXPECT_EQ(view.total, 12);

    board().setDataType(DataType::DATA_CARTOON);
    board().getMoreList(OrderType::ORDER_MY_LOCAL, 0);
    EXPECT_EQ(view.total, 0);
    EXPECT_TRUE(phone.http().requests().empty());
}

TEST_F(GameData, AQueenIsAnnouncedOnlyOnceAcrossRuns)
{
    board().setWeekQueen(entry(5), entry(8));
    EXPECT_EQ(board().getEvtData().value().type, "queen");
    board().saveWeekQueenData(5, -1);

    phone.goToTitle();
    board().setWeekQueen(entry(5), entry(8));
    EXPECT_EQ(board().getEvtData().value().type, "caqueen");
    EXPECT_FALSE(board().getEvtData());
    board().saveWeekQueenData(-1, 8);

    phone.goToTitle();
    board().setWeekQueen(entry(5), entry(8));
    EXPECT_EQ(board().getEvtDataNum(), 0);
}

TEST_F(GameData, TheDeadlineIsTheNextOneOClockInThePhonesTimeZone)
{
    constexpr std::chrono::seconds LOCAL_MIDNIGHT = std::chrono::seconds(1'750'032'000) - 9h;
    const std::pair<std::chrono::seconds, const char*> cases[] = {{59min + 30s, "1min left"},
                                                                  {1h, "0min left"},
                                                                  {1h + 1s, "23hour left"},
                                                                  {2h, "23hour left"},
                                                                  {0h, "1hour left"}};
    for (const auto& [timeOfDay, text] : cases) {
        board().setSvrTime((LOCAL_MIDNIGHT + timeOfDay).count());
        EXPECT_EQ(board().getRankLimitTime(), text);
    }
    phone.clock().advance(20min);
    EXPECT_EQ(board().getRankLimitTime(), "40min left");
}

TEST_F(GameData, TheDeadlineFollowsTheWallClockOnTheDaysThatTheClocksChange)
{
    using Changes = std::vector<VirtualClock::ClockChange>;
    const Changes london = {{1'743'296'400s, 1h}, {1'761'440'400s, 0h}};    // 2025-03-30 and 10-26, 01:00 UTC
    const Changes newYork = {{1'741'503'600s, -4h}, {1'762'063'200s, -5h}}; // 2025-03-09 07:00 and 11-02 06:00 UTC
    const std::tuple<std::chrono::seconds, const Changes*, std::chrono::seconds, const char*> cases[] = {
        {0h, &london, 1'743'294'600s, "30min left"},  // 00:30 GMT; the clocks jump from 01:00 to 02:00
        {0h, &london, 1'743'332'400s, "13hour left"}, // 12:00 BST
        {0h, &london, 1'761'435'000s, "30min left"},  // 00:30 BST, the day that the clocks go back
        {0h, &london, 1'761'438'600s, "1day left"}, // 01:30 BST: the day turned; the 01:00 GMT that follows is today's
        {0h, &london, 1'761'440'400s + 1h, "23hour left"}, // 02:00 GMT
        {-5h, &newYork, 1'741'507'200s, "21hour left"},    // 04:00 EDT
        {-5h, &newYork, 1'741'498'200s, "30min left"},     // 00:30 EST
    };
    for (const auto& [standard, changes, now, text] : cases) {
        phone.clock().setZone(standard, *changes);
        board().setSvrTime(now.count());
        EXPECT_EQ(board().getRankLimitTime(), text) << now.count();
    }
}

} // namespace
} // namespace ivel::test
