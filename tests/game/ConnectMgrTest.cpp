/*
 * Drives the game's server calls on a scripted phone and checks both directions of the traffic. On
 * the way out, the newest recorded request is compared with the exact address and fields expected,
 * so each check has to follow its own send directly. On the way in, scripted replies are judged by
 * what they leave behind: the message box, the spinner, the callbacks and the values held by the
 * board, AdMgr and SaveMgr. Those values carry over from one step to the next inside a test, so
 * the rows of several tables depend on their order.
 */
#include "AtTitle.h"

#include "game/manager/AdMgr.h"
#include "game/manager/LocalFile.h"
#include "game/manager/SaveMgr.h"

#include <regex>

namespace ivel::test {
namespace {

using Kind = platform::HttpRequest::Kind;

// The zero byte in the middle matters: an upload that treated the picture as a C string would stop
// there, and the comparison of the whole part would fail.
const platform::Bytes JPEG = {0xFF, 0xD8, 0x00, 0xD9};
const std::string ACTION_PATH = "/android/glivel/contest_action_v1.470.php";

// The helpers are protected because each TEST_F body is a member of a class derived from this one.
class Connect : public AtTitle
{
protected:
    void expectAddress(const platform::HttpRequest& request, const std::string& start)
    {
        const std::string expected = phone.serverUrl() + start;
        // This has to be an ASSERT: with a URL shorter than the expected start, the substr on the
        // next line would throw. It leaves only this helper, so the calling test still goes on.
        ASSERT_EQ(request.url.substr(0, expected.size()), expected);
        // What follows the start must be a plain decimal fraction to its very end: 0.4821 passes,
        // while 1.5, a bare 0 or 5e-05 do not.
        EXPECT_TRUE(std::regex_match(request.url.substr(expected.size()), std::regex(R"(0\.\d+)"))) << request.url;
    }

    void expectAction(const std::string& path, const char* json)
    {
        // Takes the newest request that matches the quoted word flag. Something must have been
        // sent before, since back() on an empty list is undefined.
        const auto request = phone.http().requests("\"flag\"").back();
        expectAddress(request, path + "?ran=");
        EXPECT_EQ(request.kind, Kind::Form);
        EXPECT_EQ(request.fields.size(), 1u);
        // Whole objects are compared, so a field too many fails just as a missing one does.
        EXPECT_EQ(objectOf(request), Json::parse(json));
    }

    /// The parts of the last request, as "name=value" or "name:file name".
    Names partsOfUpload(const std::string& path)
    {
        // No filter here: the upload must be the very last request of any sort.
        const auto request = phone.http().requests().back();
        expectAddress(request, path + "?nocashe=");
        EXPECT_EQ(request.kind, Kind::Multipart);
        Names parts;
        // A part with a file name is listed by that name and not by its content, which keeps
        // picture bytes out of the expected lists: "nick=Mina" but "img:img".
        for (const auto& part : request.fields)
            parts.push_back(part.fileName.empty() ? part.name + "=" + part.value : part.name + ":" + part.fileName);
        // The picture's bytes are checked only here, and only for the last part, so both uploads
        // must send the full picture after everything else.
        EXPECT_EQ(request.fields.back().value, platform::asText(JPEG));
        return parts;
    }
};

TEST_F(Connect, TheVersionCheckDescribesThePhoneAndTheBuild)
{
    phone.native().answer("is_wifi", std::string("TRUE"));
    phone.options().lang = Lang::ja;
    phone.goToTitle();
    // Makes sure that one visit to the title sends one check; expectAction alone would look at the
    // newest and miss a repeat.
    ASSERT_EQ(phone.http().requests("verchk").size(), 1u);
    expectAction("/minigame/game_action8.php", R"({
        "info": {"gid": "G0001", "flag": "verchk", "pub": "ORU", "platform": "android"},
        "value": {"adid": "advertising-one", "fcode": "F0001", "lang": "ja", "country": "JP", "ver": 1.44,
                  "iswifi": "TRUE", "tarvel": "true"}})");

    // Both settings change before the second visit. Its request then goes to another path, names
    // ios, and leaves the tarvel field out altogether instead of sending it as "false".
    phone.options().settings.PLATFORM = Platform::IOS;
    phone.options().settings.ads.tarvel_active = "false";
    phone.goToTitle();
    expectAction("/minigame/game_action_ios2.php", R"({
        "info": {"gid": "G0001", "flag": "verchk", "pub": "ORU", "platform": "ios"},
        "value": {"adid": "advertising-one", "fcode": "F0001", "lang": "ja", "country": "JP", "ver": 1.44,
                  "iswifi": ""}})");
}

TEST_F(Connect, EveryActionCarriesItsFieldsAndThePlayersOwnNickname)
{
    SaveMgr::getInstance().setNick("Mina");
    // The order of these lines is the point: a nickname set while friFlag is on must not reach the
    // server, so save, save_lv and both uploads still expect "Mina".
    board().friFlag = true;
    SaveMgr::getInstance().setNick("Somebody else");
    // An experience of 900 is what the save_lv row below expects to be sent as level 2.
    board().setExp(900);
    const auto author = std::make_shared<BoardData>(1, "author", "", "", "", 0, "", "Y");

    // The rows run in order on one board. The third switches the data type to cartoons, which
    // turns list_fa into list_ca, and the type stays switched for the rows after it. A vote
    // without a third argument goes out with the flag "vote"; a third argument replaces it.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { server().getGameInfo(); },
         R"({"flag":"game_info","id":"device-one","fcode":"F0001","platform":"android"})"},
        {[] { server().getListData(OrderType::ORDER_WIN, 20); },
         R"({"flag":"list_fa","lType":4,"id":"device-one","sidx":20})"},
        {[&] {
             board().setDataType(DataType::DATA_CARTOON);
             server().getListData(OrderType::ORDER_SEARCH, 0, author);
         },
         R"({"flag":"list_ca","lType":6,"id":"device-one","sidx":0,"search":"author"})"},
        {[] { server().voteData(7); }, R"({"flag":"vote","idx":7})"},
        {[] { server().voteData(7, {}, "rand_vote"); }, R"({"flag":"rand_vote","idx":7})"},
        {[] { server().removeData(7); }, R"({"flag":"remove","idx":7,"id":"device-one"})"},
        {[] { server().removeCaData(7); }, R"({"flag":"remove_ca","idx":7,"id":"device-one"})"},
        {[] { server().reportCartoon(7); }, R"({"flag":"report_ca","idx":7,"id":"device-one"})"},
        {[] { server().saveData("{\"a\":1}"); },
         R"({"flag":"save","id":"device-one","fcode":"F0001","nick":"Mina","sdata":"{\"a\":1}"})"},
        {[] { server().getRandData({}); }, R"({"flag":"randData","id":"device-one","fcode":"F0001"})"},
        {[] { server().getRandSelectData({}); }, R"({"flag":"select_rand","id":"device-one"})"},
        {[] { server().saveLvData(); }, R"({"flag":"save_lv","id":"device-one","fcode":"F0001","nick":"Mina","lv":2})"},
        {[] { server().getUpStar(); }, R"({"flag":"upstar","id":"device-one","fcode":"F0001"})"},
    };
    for (const auto& [send, json] : cases) {
        send();
        expectAction(ACTION_PATH, json);
    }

    // This call has its own path and wraps its fields in "info". The arguments are all different
    // so that a mix-up shows: 2 must arrive as reward_type and 30 as reward_code.
    server().connAdOru("run_reward", "org.example.app", 2, 30);
    expectAction("/minigame/adoru_action.php", R"({"info": {
        "flag": "run_reward", "uid": "device-one", "appid": "com.oru.glivel", "adid": "advertising-one", "gcode": "G0001",
        "fcode": "F0001", "reward_type": 2, "reward_code": 30, "reward_app": "org.example.app", "version": 3}})");

    server().uploadData("img", JPEG);
    EXPECT_EQ(partsOfUpload("/android/glivel/contest_upload.php"),
              (Names{"id=device-one", "gcode=G0001", "fcode=F0001", "nick=Mina", "img:img"}));
    // The thumbnail is a single byte unlike the picture, so swapping the two would fail the check
    // of the last part.
    server().uploadCartoon("A day", platform::Bytes{1}, JPEG);
    EXPECT_EQ(partsOfUpload("/android/glivel/cartoon_upload.php"),
              (Names{"id=device-one", "gcode=G0001", "fcode=F0001", "nick=Mina", "title=A day", "thm:thm", "img:img"}));
}

TEST_F(Connect, AReplyThatCannotBeReadEndsAsThatActionsNetworkError)
{
    struct Action
    {
        std::function<void()> send;
        // Whether the spinner turns while the reply is awaited. Whatever the value, it must have
        // stopped once the action has ended.
        bool spinner;
        std::string_view message;
    };
    // The vote's callback fails the test if it runs: an unreadable reply must end in the message
    // alone, without telling the caller that the vote was accepted or refused.
    const Action actions[] = {
        {[] { server().getGameInfo(); }, true, "network_err_continue"},
        {[] { server().uploadData("img", JPEG); }, true, "network_err_continue"},
        {[this] {
             server().voteData(1, {game().lifetime(), [](bool) { FAIL(); }});
         },
         true, "network_err_continue"},
        {[] { server().connAdOru("adoru_view", "app", 1, 1); }, false, "network_err_continue"},
        {[] { server().getUpStar(); }, true, ""},
        {[] { server().saveData("{}"); }, false, ""},
        {[] { server().saveLvData(); }, false, ""},
    };
    // In order: a failed request, text that is no JSON, JSON that is no object, a result without
    // info, info without a result even though its errcode is "TRUE", brackets nested 200,000 deep,
    // which could exhaust the stack of a recursive parser, and a well-formed reply that comes only
    // after ten minutes and so counts as none.
    const HttpScript endings[] = {{.fail = true},
                                  {.reply = "<html>"},
                                  {.reply = "[]"},
                                  {.reply = R"({"result":{}})"},
                                  {.reply = R"({"info":{"errcode":"TRUE"}})"},
                                  {.reply = std::string(200'000, '[')},
                                  {.reply = replyOf(Json::object()), .delay = 10min}};
    for (const Action& action : actions) {
        for (const HttpScript& ending : endings) {
            // The numbers count from 0 and come from subtracting addresses, which works only
            // because both loops bind references into the arrays. With copies the difference would
            // be meaningless.
            SCOPED_TRACE(testing::Message() << "action " << &action - actions << ", ending " << &ending - endings);
            phone.http().script(ending);
            action.send();
            // Read before the clock moves or a frame runs, while the reply is still out.
            EXPECT_EQ(spinning(), action.spinner);
            phone.clock().advance(ending.delay);
            phone.frames(2);
            EXPECT_FALSE(spinning());
            EXPECT_EQ(box().key(), action.message);
            // Closes the message so that the next round cannot read this one's key as its own.
            phone.closePopups();
        }
    }
}

TEST_F(Connect, ErrcodesChooseTheMessageAndOnlyAnAcceptedUploadUsesAnEntry)
{
    const auto photo = [] { server().uploadData("img", JPEG); };
    const auto strip = [] { server().uploadCartoon("", JPEG, JPEG); };
    const auto report = [] { server().reportCartoon(1); };
    // The last column is a running balance, so rows cannot be reordered freely. The accepted photo
    // leaves 9, the refused one leaves it at 9, the accepted strip leaves 8, and neither a refused
    // strip nor any report changes that. The same E501 gives a different message for a photo than
    // for a strip.
    const std::tuple<std::function<void()>, const char*, std::string_view, int> cases[] = {
        {photo, "TRUE", "contest_upload_succ", 9},
        {photo, "E501", "contest_upload_fail", 9},
        {strip, "TRUE", "contest_upload_cartoon_succ", 8},
        {strip, "E501", "contest_upload_report", 8},
        {strip, "FALSE", "contest_upload_fail", 8},
        {report, "TRUE", "report_cartoon_ok", 8},
        {report, "E401", "report_cartoon_err1", 8},
        {report, "E402", "report_cartoon_err2", 8},
        {report, "FALSE", "", 8}};
    for (const auto& [send, errcode, message, left] : cases) {
        answer(send, replyOf(Json::object(), errcode));
        EXPECT_EQ(box().key(), message);
        EXPECT_EQ(board().leftUploadNum(), left) << message;
        EXPECT_FALSE(spinning());
        phone.closePopups();
    }
}

TEST_F(Connect, EveryFifthAcceptedVoteGivesAUsedEntryBack)
{
    Scope card;
    std::vector<bool> heard;
    // The reply repeats the flag that was sent and gives idx as text, while findVote below looks
    // for the number 7.
    const auto vote = [&](const char* flag, const char* errcode = "TRUE") {
        answer(
            [&] {
                server().voteData(7, {card, [&](bool accepted) { heard.push_back(accepted); }}, flag);
            },
            replyOf({{"idx", "7"}}, errcode, flag));
    };
    // One entry counts as used, which leaves 9 of 10 and gives the bonus something to return.
    board().setDayUploadNum(1);

    // Neither a refused vote nor an accepted random one is recorded, though both callers hear
    // their result. The count in the loop below therefore still starts at 1/5.
    vote("vote", "FALSE");
    vote("rand_vote");
    EXPECT_EQ(heard, (std::vector{false, true}));
    EXPECT_EQ(board().findVote(7), -1);
    EXPECT_EQ(box().key(), "");

    // Odd rounds vote for photos and even ones for cartoons, and both move the same counter.
    for (int votes = 1; votes <= 10; ++votes) {
        vote(votes % 2 ? "vote" : "vote_cartoon");
        // The fifth vote shows (4 % 5 + 1), so 5/5, and the sixth starts again at 1/5.
        EXPECT_TRUE(phone.showsText("(" + std::to_string((votes - 1) % 5 + 1) + "/5)"));
        phone.tap("yesBtn");
        // The bonus message comes at the fifth vote but not at the tenth: by then all 10 entries
        // are free again and there is no used one to give back.
        EXPECT_EQ(box().key(), votes == 5 ? "contest_bonus_upload" : "") << votes;
        EXPECT_EQ(board().leftUploadNum(), votes < 5 ? 9 : 10);
        phone.closePopups();
    }
    EXPECT_EQ(board().findVote(7), 0);
}

TEST_F(Connect, EachReplyReachesItsOwnCallerIfThatStillWaits)
{
    Scope stays;
    Scope leaves;
    Names heard;
    // Holds back only the reply to the first vote, so replies arrive in another order than the
    // requests went out. It is also a refusal, which must still reach its caller.
    phone.http().script({.match = "\"idx\":1", .reply = replyOf(Json::object(), "FALSE"), .delay = 1s});
    server().voteData(1, {stays, [&](bool) { heard.push_back("slow"); }});
    server().voteData(2, {stays, [&](bool) { heard.push_back("quick"); }});
    server().voteData(3, {leaves, [&](bool) { heard.push_back("gone"); }});
    // Ends the wait while the third reply is still on its way; its callback must then stay silent.
    leaves.clear();
    phone.wait(2s);
    EXPECT_EQ(heard, (Names{"quick", "slow"}));
}

TEST_F(Connect, CountsWithoutTheirRowsBringNothing)
{
    Scope waiting;
    int ended = 0;
    const auto askForShows = [&] { server().getRandData({waiting, [&] { ++ended; }}); };
    // The count promises 3 rows but there is no list. The caller is still told that the request
    // has ended, and the board gets nobody.
    answer(askForShows, replyOf({{"cnt", 3}, {"select", "none"}}));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(board().getRandUserData());
    // A count given as text is accepted, the 7 among the rows is skipped, and the rows are used in
    // spite of the errcode "FALSE".
    answer(askForShows, replyOf(Json::parse(R"({"cnt":"2","select":[{"nick":"A"},7,{"nick":"B"}]})"), "FALSE"));
    EXPECT_EQ(ended, 2);
    // Each call hands out the next user and uses it up: A, then B, then nothing.
    EXPECT_EQ(board().getRandUserData().value().nick, "A");
    EXPECT_EQ(board().getRandUserData().value().nick, "B");
    EXPECT_FALSE(board().getRandUserData());

    // This request is stricter than the one above: one row for a count of 2 is refused as a whole,
    // with a message and without the callback.
    answer(
        [&] {
            server().getRandSelectData({waiting, [](const auto&) { FAIL(); }});
        },
        replyOf(Json::parse(R"({"cnt":2,"select":[{"idx":1}]})")));
    EXPECT_EQ(box().key(), "select_no_data");
}

TEST_F(Connect, HeldRewardsPayStarsAndRemoveTheAds)
{
    // A negative number of stars must not take experience away, which the check of getExp at the
    // end confirms.
    answer([] { server().getUpStar(); }, replyOf({{"upstar", -5}, {"remad", 0}}));
    EXPECT_FALSE(AdMgr::getInstance().getAdFreeFlag());
    answer([] { server().getUpStar(); }, replyOf({{"upstar", 0}, {"remad", "1"}}));
    EXPECT_TRUE(AdMgr::getInstance().getAdFreeFlag());
    EXPECT_EQ(board().getExp(), 0);
}

TEST_F(Connect, TheGameInfoFillsTheStoresEvenWhenItsNumbersAreTexts)
{
    leaveTitle(Json::parse(R"({
        "svrtime": "1700000000", "cnt": "12", "star_cnt": 4.9, "adfree": "true", "max_cartoon_num": "99",
        "queen": {"idx": "5", "nick": "Q", "vote": "31", "regdt": "2025-06-15 10:11:12", "activeYN": "Y"}, "caqueen": null,
        "new_list": [{"fcode": "F0002"}, {"fcode": "F0003"}],
        "lv_list": [{"fcode": "F0002", "lv": 1}, {"fcode": "F0002", "lv": "4"}, {"fcode": "F0001", "lv": 9}],
        "notice": [{"type": "notice_img", "desc_e": "a.png", "ver_min": "1.2"}, {"type": "notice_new"}]})"));

    // Accepts 1,700,000,000 up to 1,700,000,008: the clock may have run on since the reply, but
    // must not stand before the time it was told.
    EXPECT_NEAR(board().getSvrTime(), 1'700'000'004, 4);
    // 12 entries used out of 10 leave 0, not -2.
    EXPECT_EQ(board().leftUploadNum(), 0);
    EXPECT_EQ(board().getBonusExp(), 4);
    // 99 is brought down to 5; in the test of wrong types, 0 is brought up to 4.
    EXPECT_EQ(board().max_cartoon_num(), 5);
    EXPECT_EQ(board().getExp(), 4600);
    EXPECT_TRUE(AdMgr::getInstance().getAdFreeFlag());
    // F0002 has two rows in lv_list, 1 and "4", and ends with 4. F0003 has none, so its level
    // stays unset instead of becoming 0.
    EXPECT_EQ(board().getNewList().at(0).lv, 4);
    EXPECT_EQ(board().getNewList().at(1).lv, std::nullopt);

    const BoardData& queen = *board().getWeekQueen();
    // The time of day is cut from regdt, and idx and vote arrive as numbers though they were sent
    // as texts.
    EXPECT_EQ(std::tie(queen.idx, queen.vote, queen.regdt, queen.activeYN), std::tuple(5, 31, "2025-06-15", false));
    // Only "queen" counts; the null "caqueen" adds nothing.
    EXPECT_EQ(board().getEvtDataNum(), 1);

    // The notice_img row is found only when the second argument is true, whereas notice_new is
    // found without it.
    EXPECT_EQ(board().getNoticeData("notice_img", true).at(0).ver_min, 1.2);
    EXPECT_TRUE(board().getNoticeData("notice_img").empty());
    EXPECT_EQ(board().getNoticeData("notice_new").size(), 1u);
}

TEST_F(Connect, AGameInfoWithoutAServerTimeLeavesTheClockAsItWas)
{
    // The phone reads 12:00 UTC; the server's time, where one came before, is 00:30 of the same day.
    constexpr std::int64_t SERVER_TIME = 1'750'033'800;
    const auto seconds = [](std::chrono::milliseconds time) { return time.count() / 1000; };
    // No clock shows a time before 2000 or after the first second of 2200.
    const Json results[] = {nullptr,
                            {{"svrtime", nullptr}},
                            {{"svrtime", " "}},
                            {{"svrtime", "noon"}},
                            {{"svrtime", "0"}},
                            {{"svrtime", 0}},
                            {{"svrtime", "-5"}},
                            {{"svrtime", 946'684'799}},
                            {{"svrtime", 7'258'118'401}},
                            {{"svrtime", "99999999999"}},
                            {{"svrtime", "1e20"}}};
    for (const Json& result : results) {
        for (const bool serverTimeCame : {false, true}) {
            SCOPED_TRACE(result.dump() + (serverTimeCame ? " after a server time" : " before any"));
            phone.goToTitle();
            // Noted before the server time is set, so that the seconds spent on leaving the title
            // can be added to the expected time.
            const auto setAt = phone.clock().uptime();
            if (serverTimeCame)
                board().setSvrTime(SERVER_TIME);
            // The rewarded video's cool-down reads the same clock; this one has ended by the phone's.
            const double limit = static_cast<double>(seconds(phone.clock().epochTime()) - 1);
            VIDEO_COOL_DOWN_FILE.write(amf::Value::object({{"limit", limit}}));
            leaveTitle(result);

            const std::int64_t now = serverTimeCame ? SERVER_TIME + seconds(phone.clock().uptime() - setAt)
                                                    : seconds(phone.clock().epochTime());
            EXPECT_NEAR(board().getSvrTime(), now, 1);
            // The contest's day ends at 01:00 UTC. From 00:30 that is 30 minutes; from shortly
            // after 12:00 it is a little under 13 hours, which is shown as 12.
            EXPECT_EQ(board().getRankLimitTime(), serverTimeCame ? "30min left" : "12hour left");
            // The limit lies a second before the phone's noon. By the server's 00:30 it is still
            // more than eleven hours ahead, so the cool-down has not ended.
            EXPECT_EQ(AdMgr::getInstance().chkVideoDelay(), !serverTimeCame);
        }
    }
}

TEST_F(Connect, TheFirstSecondsOf2000AndOf2200AreServerTimes)
{
    const auto seconds = [](std::chrono::milliseconds time) { return time.count() / 1000; };
    // Both are 00:00 UTC, and less than a second passes from the reply until the board is read, so the contest's day
    // ends in an hour. A video's cool-down that has ended by the phone's clock, which reads 2025, has ended by 2200 and
    // not by 2000.
    for (const auto& [told, coolDownEnded] : {std::pair{946'684'800LL, false}, std::pair{7'258'118'400LL, true}}) {
        // Each limit is sent as a number and as a text, since both must be accepted right at the
        // edge; the test above refuses the second just beyond.
        for (const Json& svrtime : {Json(told), Json(std::to_string(told))}) {
            SCOPED_TRACE(svrtime.dump());
            phone.goToTitle();
            const double limit = static_cast<double>(seconds(phone.clock().epochTime()) - 1);
            VIDEO_COOL_DOWN_FILE.write(amf::Value::object({{"limit", limit}}));
            leaveTitle({{"svrtime", svrtime}});

            EXPECT_EQ(board().getSvrTime(), told);
            EXPECT_EQ(board().getRankLimitTime(), "1hour left");
            EXPECT_EQ(AdMgr::getInstance().chkVideoDelay(), coolDownEnded);
        }
    }
}

TEST_F(Connect, AGameInfoOfWrongTypesStillLeadsIntoTheGame)
{
    leaveTitle(Json::parse(R"({"svrtime": 1e300, "cnt": -3, "queen": "x", "new_list": 4, "lv_list": {}, "notice": null,
                               "adfree": true, "max_cartoon_num": 0})"));
    EXPECT_EQ(board().max_cartoon_num(), 4);
    // A negative count is taken as no entries used, which leaves 10 and not 13.
    EXPECT_EQ(board().leftUploadNum(), 10);
    EXPECT_EQ(board().getEvtDataNum(), 0);
    // The boolean true does not count here, whereas the text "true" removes the ads in the test of
    // the filled stores.
    EXPECT_FALSE(AdMgr::getInstance().getAdFreeFlag());
    EXPECT_FALSE(spinning());
}

} // namespace
} // namespace ivel::test
