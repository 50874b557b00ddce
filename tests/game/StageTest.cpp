/*
 * Drives the dance stage through a simulated phone: filling five slots from a list, previewing the
 * dances, running a show and visiting the shows of other players. Each test begins with enter(),
 * which writes the dances and the doll count into the shared CharSp before the stage opens. From
 * there the tests touch the screen and let simulated time pass. They judge the result by the
 * selected doll's move label, the looping sounds, the pictures on show and the requests sent.
 */
#include "engine/Engine.h"
#include "engine/armature/Armature.h"
#include "game/manager/AniMgr.h"
#include "game/manager/BoardMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/ani/CharAni.h"
#include "game/objects/ani/CharSp.h"
#include "game/screens/stage/ShowStar.h"
#include "game/screens/stage/StageScene.h"
#include "support/TestPhone.h"

#include <gmock/gmock.h>

namespace ivel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* OUTFIT_FILE = "com.oru.glivel.data2";

struct Stage : testing::Test
{
    // Sets the doll count and the dances while the hub is still up, so that the stage opens with
    // them in place. The chance is pinned before the stage button is tapped, which keeps the draws
    // on the way in the same from run to run.
    void enter(const DanceData& dances = NO_DANCES, int dolls = 3)
    {
        phone.goToHub();
        chars().changeActiveNum(dolls);
        chars().getDanceData() = dances;
        phone.chance().fix(ScriptedChance::NEVER);
        goToStage();
    }

    void goToStage()
    {
        phone.tap("stageBtn");
        phone.settle();
        phone.wait(1s);
    }

    static CharSp& chars() { return *AniMgr::getInstance().getCharSp(); }
    // A dance's label counts from one while its index counts from zero: dance 3 reads as "d4" and
    // dance 14 as "d15".
    static std::string move() { return std::string(chars().getSelectChar().getArmature().rig().label()); }

    /// What the selected doll does for a while, without repeats.
    std::vector<std::string> movesDuring(Seconds time)
    {
        std::vector<std::string> moves{move()};
        // Looks once every quarter second, so a move that starts and ends between two looks goes
        // unseen. Only neighbours are compared, so a move that comes back later is listed again.
        for (Seconds passed{}; passed < time; passed += 0.25s) {
            phone.wait(0.25s);
            if (move() != moves.back())
                moves.push_back(move());
        }
        return moves;
    }

    void tapListCell(int row) { phone.tapAt({746, 45 + 84.f * static_cast<float>(row)}); }
    // Slots stand 79 apart, which puts slot 3 at x = 224 + 237 = 461. The height is read from the
    // timeline's own picture, so that has to be on show.
    Point slot(int index) { return {224 + 79.f * static_cast<float>(index), phone.boundsOf("timelineBg").centre().y}; }

    // Each sdata goes into the JSON string as it stands, so callers escape its quotes themselves;
    // a bare quote would break the whole reply and not just one row.
    void serveShows(const std::vector<std::pair<std::string, std::string>>& shows)
    {
        std::string rows;
        for (const auto& [nick, sdata] : shows)
            rows += (rows.empty() ? "" : ",") + (R"({"nick": ")" + nick + R"(", "sdata": ")" + sdata + "\"}");
        phone.http().reply("randData",
                           R"({"info": {"errcode": "TRUE"}, "result": {"cnt": 9, "select": [)" + rows + "]}}");
    }

    void waitForFriend(const std::string& nick)
    {
        phone.waitUntil([&] { return phone.showsText(nick); });
        phone.waitFor("friendBtn");
    }

    TestPhone phone;
};

TEST_F(Stage, TapsFillAndEmptyTheSlotsAndTheBackButtonKeepsThem)
{
    enter();
    phone.tap("startShow");
    EXPECT_TRUE(phone.showsText("Please select one or more dance!"));
    phone.closePopups();

    // Six taps meet five slots: the first five fill them from the left, repeats included, and the
    // sixth changes nothing.
    for (const int row : {2, 0, 4, 2, 1, 3})
        tapListCell(row);
    EXPECT_THAT(chars().getDanceData(), ElementsAre(2, 0, 4, 2, 1));
    EXPECT_TRUE(phone.shows("danceThumb0015"));
    // Emptying a slot leaves the others where they are: 2, -1, 4, 2, -1. The next pick goes to the
    // first gap, slot 1, and slot 4 stays empty.
    phone.tapAt(slot(1));
    phone.tapAt(slot(4));
    EXPECT_FALSE(phone.shows("danceThumb0015"));
    tapListCell(3);

    phone.tap("backBtn");
    phone.settle();
    phone.goToHub();
    EXPECT_THAT(chars().getDanceData(), ElementsAre(2, 3, 4, 2, -1));
}

TEST_F(Stage, ThePreviewSkipsEmptySlotsFollowsTheBarAndEndsAfterAReset)
{
    enter({3, -1, -1, 7, -1});
    phone.waitUntil([] { return move() == "d4"; });
    EXPECT_THAT(movesDuring(4.5s), ElementsAre("d4", "d8", "d4"));

    const Point handle = phone.boundsOf("dragBarCover").centre() - Point{0, 36};
    // The pull of 45 is shorter than the 79 between slots, yet the bar comes to rest on slot 3,
    // the next one that holds a dance.
    phone.drag(handle, handle + Point{45, 0});
    EXPECT_EQ(move(), "d8");
    phone.wait(0.4s);
    EXPECT_NEAR(phone.boundsOf("dragBarCover").centre().x, slot(3).x, 1);

    phone.tap("resetBtn");
    // The reset does not cut the running dance short: "d8" is still seen before the doll goes over
    // to "a11".
    EXPECT_THAT(movesDuring(5s), ElementsAre("d8", "a11"));
    phone.tap("randomBtn");
    EXPECT_THAT(chars().getDanceData(), testing::Each(14));
    EXPECT_EQ(move(), "d15");
}

TEST_F(Stage, AShowRunsItsCourseWithAnyNumberOfDolls)
{
    for (const int dolls : {3, 2, 1}) {
        SCOPED_TRACE(dolls);
        enter({-1, 0, -1, 5, 9}, dolls);
        // Drops the requests of earlier rounds, so that at(0) below is the one sent by this
        // round's show.
        phone.http().forget();
        phone.tap("startShow");
        EXPECT_THAT(ScriptedHttp::field(phone.http().requests("sdata").at(0), "myObject"), HasSubstr("[-1,0,-1,5,9]"));
        phone.wait(1.1s);
        EXPECT_THAT(movesDuring(3s), ElementsAre("a1", "a11"));
        EXPECT_THAT(phone.audio().looping(), ElementsAre("SOUND_CLAP2", "music3"));
        EXPECT_FALSE(phone.canTap("endShow"));

        phone.waitFor("endShow", 0.5s);
        auto moves = movesDuring(19.5s);
        // The sampling may run into a further move, so the list is cut to four. A list that is too
        // short gets padded with empty strings and still fails the comparison.
        moves.resize(4);
        EXPECT_THAT(moves, ElementsAre("d1", "d6", "d10", "d1"));
        EXPECT_TRUE(phone.canTap("endShow"));
        phone.wait(1.5s);
        EXPECT_THAT(move(), testing::AnyOf("a9", "a10"));
        phone.wait(4.5s);
        EXPECT_FALSE(phone.shows("danceRoomBg"));
        phone.wait(1.2s);
        EXPECT_TRUE(phone.shows("danceRoomBg"));
        EXPECT_TRUE(phone.shows("descPopBg"));
        EXPECT_THAT(phone.audio().looping(), ElementsAre("music1"));
        EXPECT_THAT(chars().getDanceData(), ElementsAre(-1, 0, -1, 5, 9));
    }
}

TEST_F(Stage, AnAppSwitchDuringTheCheerKeepsTheDanceTrackFadedOut)
{
    enter({0, -1, -1, -1, -1});
    phone.tap("startShow");
    // Long enough for the dance track to have left the looping sounds while the clapping goes on.
    // The ASSERT stops the test if the doll is not cheering yet, since the later checks would then
    // prove nothing.
    phone.wait(26s);
    ASSERT_THAT(move(), testing::AnyOf("a9", "a10"));
    EXPECT_THAT(phone.audio().looping(), ElementsAre("SOUND_CLAP2"));

    phone.deactivate();
    phone.activate();
    EXPECT_THAT(phone.audio().looping(), testing::IsEmpty());
    phone.wait(1s);
    EXPECT_THAT(move(), testing::AnyOf("a9", "a10"));
    EXPECT_THAT(phone.audio().looping(), testing::IsEmpty());

    phone.wait(5s);
    EXPECT_TRUE(phone.shows("danceRoomBg"));
    EXPECT_THAT(phone.audio().looping(), ElementsAre("music1"));
    // The fade must not carry over to the room's own music, which has to be back at full volume.
    EXPECT_FLOAT_EQ(phone.audio().last("music1")->volume, 1);
}

TEST_F(Stage, EveryCutFillsTheScreenAndShowsAFace)
{
    enter({0, 1, 2, 3, 4});
    phone.tap("startShow");
    phone.wait(1.1s);
    // Checks the picture 230 times at steps of 0.1 s, so 23 s of the show are covered and the
    // failing tenth is printed.
    for (int tenth = 0; tenth < 230; ++tenth) {
        phone.wait(0.1s);
        const Rect screen{0, 0, 800, 480};
        // The union with the screen equals the scene's own bounds only if the scene covers the
        // whole screen.
        EXPECT_EQ(phone.find<StageScene>()->globalBounds().united(screen), phone.find<StageScene>()->globalBounds());
        const auto faceShows = [&](int doll) {
            // Takes a point 92 above the doll's origin for its face. The negative growth pulls the
            // edges in by 50, so a face right at the border does not count.
            return screen.grown(-50).contains(chars().getIdxChar(doll)->localToGlobal({0, -92}));
        };
        EXPECT_TRUE(faceShows(0) || faceShows(1) || faceShows(2)) << tenth;
    }
}

TEST_F(Stage, TheStopButtonEndsTheShowAndLeavingRightAfterDisturbsNothing)
{
    enter({0, -1, -1, -1, -1});
    phone.tap("startShow");
    phone.waitUntil([&] { return phone.find<ShowStar>() != nullptr; });
    // The finger slides off the button and back before it lifts. The button has to take an
    // ordinary tap afterwards.
    const Point stop = phone.boundsOf("endShow").centre();
    phone.touch(TouchPhase::Began, stop);
    for (const Point place : {stop - Point{200, 0}, stop}) {
        phone.frames();
        phone.touch(TouchPhase::Moved, place);
    }
    phone.touch(TouchPhase::Ended, stop);
    phone.wait(0.2s);

    phone.tap("endShow");
    phone.waitFor("yesBtn");
    phone.tap("yesBtn");
    const int before = BoardMgr::getInstance().getExp();
    // The stage is left soon after the star is tapped, and its one point must still be counted.
    phone.tap(*phone.find<ShowStar>());
    phone.waitFor("backBtn");
    phone.tap("backBtn");
    phone.settle();
    EXPECT_EQ(BoardMgr::getInstance().getExp(), before + 1);
    EXPECT_THAT(movesDuring(5s), testing::Each(testing::StartsWith("a")));

    // Goes back without enter(), so the second show starts from whatever the stopped one left
    // behind.
    goToStage();
    phone.tap("startShow");
    phone.waitFor("endShow");
    EXPECT_THAT(phone.audio().looping(), ElementsAre("SOUND_CLAP2", "music4"));
}

TEST_F(Stage, AChainOfOtherPlayersShowsLeavesTheOutfitFileAndThePlayersNameAlone)
{
    enter({1, 2, -1, -1, -1}, 2);
    const OutfitRecord own = chars().record();
    const auto file = phone.storage().read(OUTFIT_FILE);
    // Three kinds of data in one reply: Ann's holds an index out of range, Broken's is no JSON at
    // all, and Bea's lacks the dances. Ann and Bea are shown, Broken is passed over.
    serveShows({{"Ann", R"({\"danceData\": [6, 99, -1, -1, -1]})"}, {"Broken", "<html>"}, {"Bea", "{}"}});
    phone.tap("friendBtn");
    waitForFriend("Ann");
    EXPECT_EQ(move(), "d7");
    EXPECT_EQ(chars().activeNum(), 3);

    phone.back();
    phone.wait(0.5s);
    phone.back();
    // Saves in the midst of the chain, when the name sent must be the player's own and not Ann's.
    ConnectMgr::getInstance().saveLvData();
    EXPECT_THAT(ScriptedHttp::field(phone.http().requests("save_lv").back(), "myObject"), HasSubstr("IVEL"));

    phone.waitFor("friendBtn");
    phone.tap("friendBtn");
    waitForFriend("Bea");
    phone.wait(40s);
    EXPECT_THAT(move(), testing::AnyOf("a9", "a10"));
    // One request has served the whole chain so far; a new one goes out after its last show.
    EXPECT_EQ(phone.http().requests("randData").size(), 1U);

    // With no usable show in the reply, the stage falls back to the player's own, where startShow
    // is on offer again.
    serveShows({{"Broken", ""}});
    phone.tap("friendBtn");
    phone.waitFor("startShow");
    EXPECT_EQ(phone.http().requests("randData").size(), 2U);
    EXPECT_EQ(chars().record(), own);
    EXPECT_EQ(SaveMgr::getInstance().getNick(), "IVEL");
    EXPECT_EQ(phone.storage().read(OUTFIT_FILE), file);
}

TEST_F(Stage, ThePlayersOutfitsComeBackEvenWhenTheyCouldNotBeSavedAndTheNetworkFails)
{
    enter();
    tapListCell(1);
    const OutfitRecord own = chars().record();
    // From here on nothing reaches the storage, so the outfits cannot be brought back from a file
    // written during the visit.
    phone.storage().failWrites = true;
    serveShows({{"Ann", "{}"}});
    phone.tap("friendBtn");
    waitForFriend("Ann");

    phone.http().fail("randData");
    phone.tap("friendBtn");
    phone.settle();
    phone.waitFor("startShow");
    EXPECT_EQ(chars().record(), own);
    EXPECT_FALSE(BoardMgr::getInstance().friFlag);
}

TEST_F(Stage, TheLocalServerBringsSampleShows)
{
    // No reply is scripted for randData here, so the shows come from the phone's built-in server.
    enter();
    phone.tap("friendBtn");
    phone.waitUntil([&] { return phone.shows("stageNameBg"); });
    phone.waitFor("backBtn");
    EXPECT_THAT(move(), testing::StartsWith("d"));
    phone.tap("backBtn");
    phone.waitFor("startShow");
    EXPECT_EQ(chars().getDanceData(), NO_DANCES);
}

} // namespace
} // namespace ivel::test
