// The game as other build settings make it: iOS, the test build, ads off, another series.

#include "AdsFixture.h"
#include "AtHub.h"

#include "game/manager/LocalFile.h"

namespace ivel::test {
namespace {

class Builds : public HubPlayer
{
protected:
    void goToStage()
    {
        phone.tap("stageBtn");
        phone.settle();
    }
};

// Plays from the title to the show once for each screen shape. The options are set before
// goToTitle, which starts the game with them.
TEST_F(Builds, OnIosEveryScreenShapeCanBePlayed)
{
    phone.options().settings.PLATFORM = Platform::IOS;
    for (const PixelSize screen : {PixelSize{1136, 640}, {960, 640}, {1024, 768}}) {
        const auto shoot = [&](const std::string& name) {
            phone.screenshot("ios-" + std::to_string(screen.width) + "-" + name);
        };
        phone.options().screen = screen;
        // Removes what the round before has saved. With a saved game the start would not lead
        // through the setup that is waited for below.
        phone.storage().remove("com.oru.glivel.data2");
        phone.goToTitle();
        phone.wait(3s);
        shoot("title");
        phone.tap("intro0000");
        phone.waitFor("selectStart");
        phone.settle();

        phone.tap("modifyBtn");
        phone.retype("Mina");
        shoot("setup");
        phone.tap("selectStart");
        phone.settle();
        phone.wait(1s);
        EXPECT_TRUE(phone.showsText("Mina"));

        openTab(CATE_CAP);
        tapCell(CATE_CAP, 2);
        // The outfit must hold the very item tapped, which shows that touches are converted
        // correctly on this screen shape.
        EXPECT_EQ(outfit().items[CATE_CAP], 2);
        shoot("hub");

        goToStage();
        phone.tap("randomBtn");
        phone.wait(1s);
        shoot("stage");
        phone.tap("startShow");
        phone.waitFor("endShow");
        phone.wait(1.8s);
        shoot("show");
    }
}

// The rounds with debug off have the ads off too, and the rounds with debug on have them on. So in
// each round exactly one of the two settings is there to hold the ads back.
TEST_F(Builds, NoAdRunsInTheTestBuildOrWithAdsOff)
{
    phone.chance().fix(ScriptedChance::ALWAYS);
    for (const Platform platform : {Platform::ANDROID, Platform::IOS}) {
        for (const bool debug : {false, true}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(platform) << ", debug " << debug);
            phone.options().settings = {.PLATFORM = platform, .debug = debug, .adFlag = debug};
            // Must be written before goToHub, because the game reads it when it starts. 950 points
            // make level 2.
            EXPERIENCE_FILE.write(amf::Value::object({{"exp", 950}}));
            // Starts the count of native calls anew, so that a failure belongs to the combination
            // named in the trace.
            phone.native().forget();
            phone.goToHub();
            EXPECT_EQ(board().getLevel(), 2);
            EXPECT_EQ(Game::adMaskY(), 0);
            EXPECT_FALSE(phone.shows("freeStarBtn"));
            phone.screenshot(debug ? "hub-test-build" : "hub-without-ads");

            for (int attempt = 0; attempt < 2; ++attempt) {
                EXPECT_FALSE(ads().showFullBanner(1));
                phone.wait(2s);
            }
            phone.back();
            phone.frames(2);
            EXPECT_EQ(phone.shows("exitOk"), platform == Platform::ANDROID);
            for (const char* call : {"show", "showMedium", "cacheInterstitial", "displayAds.loadInterstitial"})
                EXPECT_EQ(phone.native().count(call), 0) << call;
        }
    }
}

// A missing frame throws, so opening the tabs and the star popup is already the test. The popup is
// opened at the first point of each level.
TEST_F(Builds, ALaterSeriesOffersNoItemThatIsNotDrawn)
{
    for (const char* series : {"F0030", "F0045"}) {
        phone.options().settings.FASHION_ID = series;
        phone.goToHub();
        phone.wait(1s);
        openTab(CATE_GLOVES);
        openTab(CATE_GLASS);
        for (int level = 0; level < BoardMgr::MAX_LEVEL; ++level) {
            board().setExp(BoardMgr::startOf(level));
            EXPECT_NO_THROW(game().showCustomPopup("star")) << series << ", level " << level;
        }
    }
}

} // namespace
} // namespace ivel::test
