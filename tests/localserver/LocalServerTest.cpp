/*
 * Runs the local server on a temporary folder and talks to it over HTTP as the game would, through
 * form posts with a JSON object and multipart uploads. The fixture starts the server before each
 * test, and the helpers return parsed replies, entry numbers or the error code. The clock reads
 * the fixture's day, so raising it moves the server to the next day.
 */
#include "localserver/LocalServer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>

namespace ivel::server {
namespace {

using nlohmann::json;

// The three leading bytes are the ones a JPEG file begins with; an upload without them is refused
// with E100.
const std::string JPEG = "\xFF\xD8\xFF picture";
constexpr const char* ACTION = "/android/glivel/contest_action_v1.470.php?ran=0.5";

struct LocalServerTest : testing::Test
{
    LocalServerTest() { start(); }

    // Also serves as a restart: the old server is gone before the new one opens the same folder,
    // so stored entries have to come back from disk.
    void start(bool samples = false)
    {
        server.reset();
        server.emplace(ServerOptions{.dataFolder = folder.path(),
                                     .files = embeddedFiles(),
                                     .samples = samples,
                                     .scramblerKey = "bc",
                                     .scramblerAlphabet = "abcd",
                                     .clock = [this] { return std::chrono::sys_days(std::chrono::days(day)); }});
    }

    httplib::Client client() const { return httplib::Client(server->url()); }

    json act(const std::string& flag, const std::string& device, json fields = json::object())
    {
        // The flag, id and fcode set here replace the same keys in the given fields.
        fields.update({{"flag", flag}, {"id", device}, {"fcode", "F0001"}});
        return json::parse(client().Post(ACTION, httplib::Params{{"myObject", fields.dump()}})->body);
    }

    // The nick contains a quote and SQL, and the picture's file name contains parent folders.
    // Uploads must be accepted all the same, with both taken as plain data. The thumbnail's text
    // differs from the picture's, so a test can tell which one was served.
    json upload(const std::string& device, bool strip = false, const std::string& picture = JPEG)
    {
        const httplib::MultipartFormDataItems parts{{"id", device},
                                                    {"nick", "'); DROP TABLE entries; --"},
                                                    {"title", "제목"},
                                                    {"thm", JPEG + " small", "thm"},
                                                    {"img", picture, "../../img"}};
        const char* path = strip ? "/android/glivel/cartoon_upload.php" : "/android/glivel/contest_upload.php";
        return json::parse(client().Post(path, parts)->body);
    }

    std::vector<int> list(int type, const std::string& device = "me", int first = 0)
    {
        const json reply = act("list_fa", device, {{"lType", type}, {"sidx", first}, {"search", "other"}});
        std::vector<int> numbers;
        for (const json& row : reply["result"]["rank"])
            numbers.push_back(row["idx"]);
        return numbers;
    }

    json info(const std::string& device) { return act("game_info", device)["result"]; }
    static std::string code(const json& reply) { return reply["info"]["errcode"]; }

    test::TempFolder folder;
    // Atomic because the server may read it on another thread while a test changes it.
    std::atomic<int> day = 20000;
    // Declared last so that it is destroyed first: its clock reads day, and its data lies in
    // folder.
    std::optional<LocalServer> server;
};

TEST_F(LocalServerTest, ListsEntriesInEveryOrderAcrossARestart)
{
    // Entries 1 to 9 belong to "me" and 10 to 12 to "other".
    for (int i = 0; i < 12; ++i)
        upload(i < 9 ? "me" : "other");
    act("vote", "", {{"idx", 5}});
    start();
    EXPECT_EQ(list(0).front(), 12);
    // The list runs from the newest, so skipping ten of the twelve leaves 2 and 1.
    EXPECT_EQ(list(0, "me", 10), (std::vector{2, 1}));
    EXPECT_EQ(list(1).front(), 5);
    EXPECT_EQ(list(2).size(), 9U);
    EXPECT_EQ(list(6), (std::vector{12, 11, 10}));

    const json page = act("list_fa", "me", {{"lType", 0}, {"sidx", 0}})["result"];
    EXPECT_EQ(page["cnt"], 12);
    EXPECT_EQ(client().Get("/fileupload/android/glivel/" + page["rank"][0]["filename"].get<std::string>())->body, JPEG);
}

TEST_F(LocalServerTest, AllowsTenEntriesADayAndGivesOneBackForFiveVotes)
{
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(code(upload("me")), "TRUE");
    EXPECT_NE(code(upload("me")), "TRUE");
    list(0);
    // Five votes give one place back, so an eleventh upload is accepted and the count still reads
    // 10. The five stars are handed out by the first request for the info and are gone by the
    // second.
    for (int idx = 1; idx <= 5; ++idx)
        act("vote", "", {{"idx", idx}});
    EXPECT_EQ(code(upload("me")), "TRUE");
    EXPECT_EQ(info("me")["star_cnt"], 5);
    EXPECT_EQ(info("me")["star_cnt"], 0);
    EXPECT_EQ(info("me")["cnt"], 10);
    ++day;
    EXPECT_EQ(info("me")["cnt"], 0);
}

TEST_F(LocalServerTest, OnlyTheOwnerRemovesAnEntry)
{
    upload("me");
    EXPECT_NE(code(act("remove", "other", {{"idx", 1}})), "TRUE");
    // Entry 1 is in the contest, so even its owner can't remove it as a cartoon.
    EXPECT_NE(code(act("remove_ca", "me", {{"idx", 1}})), "TRUE");
    EXPECT_EQ(act("remove", "me", {{"idx", 1}})["result"]["idx"], 1);
    EXPECT_TRUE(list(0).empty());
}

TEST_F(LocalServerTest, ReportsAreLimitedAndBarTheAuthor)
{
    for (int i = 0; i < 6; ++i)
        upload("rude", true);
    const auto report = [this](const char* device, int idx) { return code(act("report_ca", device, {{"idx", idx}})); };
    for (int idx = 1; idx <= 5; ++idx)
        EXPECT_EQ(report("a", idx), "TRUE");
    // Device "a" has used up its five reports, yet a repeated one is answered as a repeat; the
    // limit shows on entry 6, which it has not reported before.
    EXPECT_EQ(report("a", 1), "E402");
    EXPECT_EQ(report("a", 6), "E401");
    // With "a", three devices have now reported entry 1, and its author can no longer upload.
    report("b", 1);
    report("c", 1);
    EXPECT_EQ(code(upload("rude", true)), "E501");
}

TEST_F(LocalServerTest, CrownsBothQueensWhenTheDayTurns)
{
    // Contest entries and strips share one numbering, so the strip is entry 3.
    for (const bool strip : {false, false, true})
        upload("me", strip);
    act("rand_vote", "", {{"idx", 2}});
    act("vote_cartoon", "", {{"idx", 3}});
    EXPECT_TRUE(info("me")["queen"].is_null());
    ++day;
    const json next = info("me");
    EXPECT_EQ(next["queen"]["idx"], 2);
    const std::string strip = next["caqueen"]["filename"];
    EXPECT_EQ(client().Get("/fileupload/android/glivel_queen_ca_thm/" + strip + ".thm")->body, JPEG + " small");
    EXPECT_EQ(list(4), std::vector{2});
    // Yesterday's entries take no more votes.
    EXPECT_NE(code(act("vote", "", {{"idx", 1}})), "TRUE");
}

TEST_F(LocalServerTest, KeepsShowsLevelsAndRewardsForEachDevice)
{
    act("save", "me", {{"nick", "나"}, {"sdata", "{}"}});
    // A device is not offered its own show, so "me" gets none while "other" gets the one just
    // saved.
    EXPECT_EQ(act("randData", "me")["result"]["cnt"], 0);
    EXPECT_EQ(act("randData", "other")["result"]["select"][0]["nick"], "나");

    act("save_lv", "me", {{"lv", 3}});
    // A lower level doesn't replace a higher one: 3 stays.
    act("save_lv", "me", {{"lv", 1}});
    EXPECT_EQ(info("me")["lv_list"], json::parse(R"([{"fcode": "F0001", "lv": 3}])"));

    // The credit names the user in scrambled form: with this key and alphabet, bb-d has to reach
    // device ad-b. The 30 stars are paid out once.
    client().Post(std::string(OFFERWALL_CREDIT_PATH), httplib::Params{{"user", "bb-d"}, {"stars", "30"}});
    EXPECT_EQ(act("upstar", "ad-b")["result"]["upstar"], 30);
    EXPECT_EQ(act("upstar", "ad-b")["result"]["upstar"], 0);
}

TEST_F(LocalServerTest, RefusesWhatIsMalformedOrTooLarge)
{
    // Wrong in turn: nothing, an array, a cut-off object, a flag that isn't text, an index that
    // isn't a number, a list type that is refused, and a level of 6.
    for (const char* body : {"", "[1]", "{", R"({"flag": 7})", R"({"flag": "vote", "idx": "1 OR 1"})",
                             R"({"flag": "list_fa", "id": "me", "lType": 3, "sidx": 0})",
                             R"({"flag": "save_lv", "id": "me", "fcode": "F", "lv": 6})"})
        EXPECT_EQ(code(json::parse(client().Post(ACTION, httplib::Params{{"myObject", body}})->body)), "E100") << body;
    EXPECT_EQ(code(upload("me", false, "<html>")), "E100");
    // 5 << 20 is 5,242,880 bytes, which is over the limit for a request.
    EXPECT_EQ(client().Post(ACTION, std::string(5 << 20, 'x'), "text/plain")->status, 413);
    EXPECT_EQ(client().Get("/fileupload/android/glivel/../../../server.db")->status, 404);
}

} // namespace
} // namespace ivel::server
