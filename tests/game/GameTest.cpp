// Screen switching and the services of the root.

#include "AtTitle.h"

#include "game/events/NavigationEvent.h"
#include "game/manager/LocalFile.h"
#include "game/manager/SoundMgr.h"
#include "game/screens/InBoard.h"
#include "game/screens/InGame.h"
#include "game/screens/InPhoto.h"

namespace ivel::test {
namespace {

using Root = AtTitle;

// Starts in the hub with ads off, so no interstitial comes between two screens.
class Switching : public AtTitle
{
protected:
    Switching() : AtTitle({.settings = {.adFlag = false}})
    {
        // The nickname has to be in storage before the game reaches the hub.
        OUTFIT_FILE.write(amf::Value::object({{"nick", "Mina"}}));
        phone.goToHub();
    }

    // Sends the navigation event without a button, so a test can ask for a route at moments when
    // the cover would swallow a tap.
    void ask(const char* id) { game().dispatch(NavigationEvent{id}); }
};

// Follows one switch by the clock, counted from the first request: at 0.17 s the hub still stands
// under the cover, at 0.27 s it is torn down, at 0.47 s the photo screen is there, at 0.97 s the
// cover still takes taps, and at 1.17 s it is gone.
TEST_F(Switching, TheCoverHidesTheTearDownAndTheArrival)
{
    const auto* hub = screen<InGame>();
    ASSERT_TRUE(hub);
    ask("gameToPhoto");
    phone.wait(0.17s);
    EXPECT_TRUE(hub->visible());
    EXPECT_TRUE(phone.canTap("interLoad"));

    // A second finger lets go of another button.
    ask("gameToStage");
    phone.wait(0.1s);
    // Between the two screens there is none at all. `hub` is still read here, so the test relies
    // on the object outliving its removal from the stage.
    EXPECT_FALSE(screen());
    EXPECT_FALSE(hub->isDraw());
    EXPECT_EQ(hub->numChildren(), 0);
    phone.screenshot("cover");

    phone.wait(0.2s);
    EXPECT_TRUE(screen<InPhoto>());
    phone.wait(0.5s);
    EXPECT_TRUE(phone.canTap("interLoad"));
    phone.wait(0.2s);
    EXPECT_FALSE(phone.shows("interLoad"));
    // The second request, made while the switch was under way, has been dropped: the stage never
    // replaces the photo screen.
    EXPECT_TRUE(screen<InPhoto>());
}

TEST_F(Switching, EveryRouteArrivesAtOneScreenWithItsMusic)
{
    // The routes form a chain, each leaving the screen where the one before arrived, so a new row
    // must fit between its neighbours. An empty list means that the arrival starts no music, as
    // between hub and setup.
    const std::pair<const char*, Names> routes[] = {{"gameToSetup", {}},
                                                    {"setupToGame", {}},
                                                    {"gameToPhoto", {"music1"}},
                                                    {"photoToBoard", {"music0"}},
                                                    {"boardToPhoto", {"music1"}},
                                                    {"photoToGame", {"music0"}},
                                                    {"gameToStage", {"music1"}},
                                                    {"stageToGame", {"music0"}},
                                                    {"gameToCartoon", {"music1"}},
                                                    {"cartoonToBoard", {"music0"}},
                                                    {"boardToCartoon", {"music1"}},
                                                    {"cartoonToGame", {"music0"}}};
    for (const auto& [id, started] : routes) {
        // With everything silenced first, whatever loops after the switch was started by the
        // arrival.
        SoundMgr::getInstance().stopAll();
        ask(id);
        phone.settle();
        EXPECT_EQ(phone.audio().looping(), started) << id;
        EXPECT_TRUE(screen()) << id;
    }
}

TEST_F(Switching, AnAcceptedUploadLeadsToTheBoardAndTheWayBackMayAskForARating)
{
    ask("gameToPhoto");
    phone.settle();
    box().init("contest_upload_succ");
    phone.tap("yesBtn");
    phone.settle();
    EXPECT_TRUE(screen<InBoard>());
    EXPECT_EQ(phone.audio().looping(), Names{"music0"});

    // Just under the limit of 0.3 below which the rating prompt opens.
    phone.chance().fix(0.29);
    ask("boardToPhoto");
    phone.wait(0.5s);
    EXPECT_TRUE(phone.showsText("Rate & review"));
}

TEST_F(Switching, AnArrivalWithoutAnInterstitialMayBringTheRandomVote)
{
    // A draw of 0.15 misses and 0.14 wins, but the board does not open the vote even on a winning
    // draw.
    const std::tuple<const char*, double, bool> arrivals[] = {
        {"gameToPhoto", 0.15, false}, {"photoToBoard", 0.14, false}, {"boardToCartoon", 0.14, true}};
    for (const auto& [id, draw, opens] : arrivals) {
        phone.chance().fix(draw);
        ask(id);
        // The vote is requested between 1.4 s and 1.6 s after the route was asked for, so the
        // first check must find nothing yet.
        phone.wait(1.4s);
        EXPECT_TRUE(phone.http().requests("select_rand").empty()) << id;
        phone.wait(0.2s);
        EXPECT_EQ(phone.http().requests("select_rand").size(), opens ? 1u : 0u) << id;
        phone.closePopups();
    }

    // The run's first arrival at the hub never does.
    phone.http().forget();
    // The last row left one request behind, which `forget` has just cleared; the winning draw of
    // 0.14 was the last one fixed.
    phone.goToHub();
    EXPECT_TRUE(phone.http().requests("select_rand").empty());
}

TEST_F(Root, TheRatePromptComesBackUntilThePlayerAgrees)
{
    const std::tuple<Lang, const char*, const char*> buttons[] = {
        {Lang::en, "NO", "YES"}, {Lang::ko, "아니오", "네"}, {Lang::ja, "いいえ", "はい"}};
    for (const auto& [language, no, yes] : buttons) {
        phone.options().lang = language;
        // The previous language ended with a YES, which is stored and would keep the prompt away
        // in this one.
        phone.storage().remove("com.oru.ScoreBoard");
        phone.goToTitle();
        phone.native().forget();
        for (const char* button : {no, yes}) {
            // The first call draws 0.3 and shows nothing, the second draws 0.29 and opens the
            // prompt. Each button therefore accounts for one alert.
            phone.chance().script({0.3, 0.29});
            game().linkScorePop();
            game().linkScorePop();
            phone.wait(0.5s);
            phone.tapText(button);
            phone.wait(0.5s);
        }
        // Even the lowest draw opens nothing after a YES, so the count stays at two: one prompt
        // answered NO and one answered YES.
        phone.chance().script({0});
        game().linkScorePop();
        EXPECT_EQ(phone.native().count("alerts.show"), 2);
        EXPECT_EQ(phone.storage().read("com.oru.ScoreBoard"), (platform::Bytes{0, 1, '1'}));
        EXPECT_EQ(phone.urls().back(), "market://details?id=com.oru.glivel");
    }
}

TEST_F(Root, TheSpinnerBlocksTheMessageBoxAndKeepsNoCount)
{
    box().init("dance_more");
    box().showLoading();
    box().showLoading();
    EXPECT_FALSE(phone.canTap("yesBtn"));
    // One call ends the spinner although it was shown twice, so callers need not pair their calls.
    // The message box underneath is still there and takes taps again.
    box().hideLoading();
    EXPECT_FALSE(spinning());
    EXPECT_TRUE(phone.canTap("yesBtn"));
}

TEST_F(Root, TheBannersStripDependsOnTheScreenAndOnTheAds)
{
    // Ads on or off, the screen's dp and the expected strip. Up to 400 dp the strip is 44 high and
    // from 401 it is 64; an answer of 0 also gives 64, and without ads there is no strip.
    const std::tuple<bool, int, int> cases[] = {{true, 400, 44}, {true, 401, 64}, {true, 0, 64}, {false, 400, 0}};
    for (const auto& [ads, dp, strip] : cases) {
        phone.options().settings.adFlag = ads;
        phone.native().answer("GetDp", dp);
        phone.goToTitle();
        EXPECT_FALSE(phone.shows("Bgmask"));
        game().onAdMask();
        // The stage is 480 high, so a mask that begins at y = 416 makes a strip of 64.
        EXPECT_EQ(phone.shows("Bgmask") ? 480 - phone.boundsOf("Bgmask").y : 0, strip);
    }
}

} // namespace
} // namespace ivel::test
