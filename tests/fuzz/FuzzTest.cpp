/*
 * Feeds randomly damaged input to the AMF reader, the record's web form and the game's handling of
 * server replies, and checks that the game's rules still hold. Each test starts from a good
 * sample, lets its own Mutator spoil a copy per round, and accepts a refusal as a valid outcome.
 * The first two tests pass what was read to the dolls, while the last two drive a whole phone and
 * look for a stuck spinner or values out of range.
 */
#include "engine/amf/Reader.h"
#include "engine/amf/Writer.h"
#include "fuzz/Mutator.h"
#include "game/Game.h"
#include "game/manager/BoardMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/ani/CharSp.h"
#include "support/Dolls.h"
#include "support/TestPhone.h"

#include <gtest/gtest.h>

namespace ivel::test {
namespace {

OutfitRecord sampleRecord()
{
    ScriptedChance chance(7);
    return {.chars = {Outfit::random(chance), Outfit::random(chance), Outfit::random(chance)},
            .danceData = {0, 14, -1, 3, 3}};
}

/// Whatever a record was read from, the dolls can wear it and dance it, and it survives both of its forms.
void expectFitToShow(const OutfitRecord& record, Dolls& dolls)
{
    // The record is worn before it is danced, and the dolls are shared by all rounds of a test, so
    // a label left in unknownLabels would also fail later calls.
    dolls.chars.parseData(record);
    for (const int dance : record.danceData)
        dolls.chars.changeDanceAll(dance);
    ASSERT_EQ(dolls.unknownLabels, std::vector<std::string>());
    // A selectIdx outside chars makes at() throw, which GoogleTest reports as a failure too.
    ASSERT_TRUE(record.chars.at(record.selectIdx).active);
    ASSERT_EQ(OutfitRecord::fromWeb(record.toWeb()), record);
    ASSERT_EQ(OutfitRecord::fromSaved(record.toSaved()), record);
}

TEST(Fuzz, TheAmfReader)
{
    Mutator mutator;
    Dolls dolls;
    const amf::Value extras = amf::Value::array({1.5, "이벨", nullptr, amf::Value::array().set(7, "이벨")});
    const std::string good(platform::asText(amf::write(sampleRecord().toSaved().set("extras", extras))));
    int read = 0;
    // The ASSERT lines in expectFitToShow leave only that helper, so the loop itself has to ask
    // HasFailure() to stop at the first bad input.
    for (int round = 0; round < 20'000 && !HasFailure(); ++round) {
        const std::string bytes = mutator.spoilBytes(good);
        const auto value = amf::read(platform::asBytes(bytes));
        if (!value)
            continue;
        // Whatever the reader accepts, however odd, must be writable in a form that it accepts
        // again.
        EXPECT_TRUE(amf::read(amf::write(*value))) << testing::PrintToString(bytes);
        // Only the 4th, 8th, 12th and so on of the values read go through the dolls.
        if (++read % 4 == 0)
            expectFitToShow(OutfitRecord::fromSaved(*value), dolls);
    }
    // Without this floor the test could pass with nearly every input refused and nothing checked
    // beyond the reader.
    EXPECT_GT(read, 500);
}

TEST(Fuzz, TheWebForm)
{
    Mutator mutator;
    Dolls dolls;
    const std::string good = sampleRecord().toWeb();
    for (int round = 0; round < 1500 && !HasFailure(); ++round) {
        const std::string text = mutator.spoilJson(good);
        SCOPED_TRACE(text);
        if (const auto record = OutfitRecord::fromWeb(text))
            expectFitToShow(*record, dolls);
    }
}

/// The server's true answers to the requests so far, to be spoilt.
std::string trueReply(TestPhone& phone, std::string_view match)
{
    // Takes the latest matching request, so the game must have sent one before this is called.
    return std::string(platform::asText(phone.http().fetch(phone.http().requests(match).back()).value()));
}

TEST(Fuzz, TheRepliesThatConfigureARun)
{
    Mutator mutator;
    TestPhone phone({.portal = "full"});
    phone.goToHub();
    const std::string version = trueReply(phone, "verchk");
    const std::string gameInfo = trueReply(phone, "game_info");

    int arrivals = 0;
    for (int round = 0; round < 40; ++round) {
        // Braces evaluate from left to right, so the version is spoilt first and a seed gives the
        // same pair again.
        const std::pair replies{mutator.spoilJson(version), mutator.spoilJson(gameInfo)};
        SCOPED_TRACE(replies.first + "\n" + replies.second);
        phone.http().clearScripts();
        phone.http().reply("verchk", replies.first);
        phone.http().reply("game_info", replies.second);
        phone.launch();
        phone.wait(3s);
        // The portal's alert may lie over the title, and a spoilt reply may rightly leave the game there.
        phone.back();
        ConnectMgr::getInstance().getGameInfo();
        phone.wait(10s);
        ASSERT_FALSE(phone.shows("loadingArrow"));
        ASSERT_LE(BoardMgr::getInstance().getLevel(), BoardMgr::MAX_LEVEL);
        // Not reaching the hub is allowed in a single round; the count after the loop demands more
        // than 10 arrivals in 40.
        if (!phone.shows("cameraBtn"))
            continue;
        ++arrivals;
        for (const char* popup : {"award", "notice_img", "star"})
            phone.find<Game>()->showCustomPopup(popup);
        phone.wait(1s);
    }
    EXPECT_GT(arrivals, 10);
}

TEST(Fuzz, TheRepliesOfTheContest)
{
    Mutator mutator;
    TestPhone phone;
    phone.goToHub();
    for (const char* button : {"cameraBtn", "boardBtn"}) {
        phone.tap(button);
        phone.settle();
    }
    ConnectMgr& server = ConnectMgr::getInstance();
    Game& game = *phone.find<Game>();
    // Pairs the text that finds a request with the action that sends it. The escaped quotes are
    // part of the text to match.
    const std::pair<const char*, std::function<void()>> requests[] = {
        {"list_fa", [] { BoardMgr::getInstance().getMoreList(BoardMgr::ORDER_TIME, 0); }},
        {"select_rand", [&] { game.showCustomPopup("randvote"); }},
        {"randData", [&] { server.getRandData({}); }},
        {"\"vote\"", [&] { server.voteData(1, {}); }},
        {"\"remove\"", [&] { server.removeData(1); }},
        {"report_ca", [&] { server.reportCartoon(15); }},
        {"upstar", [&] { server.getUpStar(); }},
    };
    for (const auto& [match, send] : requests) {
        // The first send goes out before a spoilt reply is set for this request, because its true
        // answer is the sample to spoil.
        send();
        phone.wait(0.5s);
        const std::string good = trueReply(phone, match);
        for (int round = 0; round < 100; ++round) {
            const std::string reply = mutator.spoilJson(good);
            SCOPED_TRACE(reply);
            phone.http().reply(match, reply);
            send();
            phone.frames(5);
            ASSERT_FALSE(phone.shows("loadingArrow"));
            ASSERT_GE(BoardMgr::getInstance().getExp(), 0);
        }
        phone.screenshot();
    }
}

} // namespace
} // namespace ivel::test
