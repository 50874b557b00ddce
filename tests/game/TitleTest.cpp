// Start-up, the lifecycle and the title.

#include "AtTitle.h"

#include "game/Run.h"
#include "game/manager/LocalFile.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/SoundBtn.h"
#include "game/screens/InGame.h"
#include "game/screens/InSetup.h"

namespace ivel::test {
namespace {

using Title = AtTitle;

// The waits add up: at 0.3 s the logo fills the screen, at 0.66 s it is nearly white with the
// title not yet up, and at 0.73 s it is gone and the title music loops.
TEST(StartUp, TheSplashCoversTheScreenUntilItHasFadedToWhite)
{
    TestPhone phone;
    phone.launch();
    // The size changes after the launch, so the splash has to follow it to 1000 by 500.
    phone.resize({1000, 500});
    phone.wait(0.3s);
    EXPECT_EQ(phone.boundsOf("logo"), (Rect{0, 0, 1000, 500}));
    phone.screenshot("splash");
    phone.wait(0.36s);
    EXPECT_GT(phone.screenshot().at(500, 200).g, 0xF0);
    EXPECT_FALSE(phone.shows("intro0000"));
    phone.wait(0.07s);
    EXPECT_FALSE(phone.shows("logo"));
    EXPECT_EQ(phone.audio().looping(), Names{"music2"});
    EXPECT_TRUE(phone.keptAwake());
}

// A device id of "0" counts as missing. The made-up id takes its digits from the scripted chance:
// 0.0625 gives "none0625".
TEST(StartUp, TheFirstDeviceIdIsKeptAndAMissingOneIsMadeUp)
{
    TestPhone phone({.deviceId = "0"});
    phone.chance().script({0.0625});
    phone.launch();
    EXPECT_EQ(Run::state().DEVICE_ID, "none0625");

    // The device now has an id, but the one kept at the first launch still wins.
    phone.options().deviceId = "late";
    phone.launch();
    EXPECT_EQ(Run::state().DEVICE_ID, "none0625");

    // Two stray bytes replace the stored data, so the next launch takes the device's present id
    // and stores that.
    phone.storage().write("com.oru.glivel.data1", platform::Bytes{0x0A, 0x0B});
    phone.launch();
    EXPECT_EQ(DEVICE_ID_FILE.read()["id"].asString(), "late");
}

TEST(StartUp, OnIosTheScreensShapeChoosesSplashAndMargins)
{
    // The squarer the screen, the larger the margin: 1136 by 640 is about 16:9 and gets 0, 960 by
    // 640 is 3:2 and gets 26, and 1024 by 768 is 4:3 and gets 60.
    const std::tuple<PixelSize, const char*, int> shapes[] = {
        {{1136, 640}, "logo169", 0}, {{960, 640}, "logo32", 26}, {{1024, 768}, "logo43", 60}};
    for (const auto& [screen, splash, margin] : shapes) {
        TestPhone phone({.settings = {.PLATFORM = Platform::IOS}, .screen = screen});
        phone.launch();
        EXPECT_TRUE(phone.shows(splash));
        phone.wait(3s);
        EXPECT_EQ(Run::state().SAFE_HEIGHT, margin);
        EXPECT_EQ(Run::state().DEVICE_ID, "advertising-one");
        EXPECT_FALSE(DEVICE_ID_FILE.isMarked());
        phone.screenshot(std::string("title-ios-") + splash);
    }
}

// The start holds back the version check while it waits for the id. After two seconds nothing has
// been sent; within three more it gives up waiting, and the check goes out once.
TEST(StartUp, TheGameGoesOnWithoutAnAdvertisingIdThatNeverComes)
{
    TestPhone phone({.advertisingId = std::nullopt});
    phone.launch();
    phone.wait(2s);
    EXPECT_TRUE(phone.http().requests("verchk").empty());
    EXPECT_FALSE(phone.canTap("intro0000"));
    phone.waitFor("intro0000", 3s);
    EXPECT_EQ(phone.http().requests("verchk").size(), 1u);
}

TEST(StartUp, WithoutThePortalThePlayerCanOnlyLeave)
{
    // Port 1 of the local machine stands for a portal that can't be reached.
    TestPhone phone({.settings = {.contestUrl = "http://127.0.0.1:1", .portalUrl = "http://127.0.0.1:1"}});
    phone.launch();
    phone.waitFor("yesBtn");
    EXPECT_EQ(PopMsg::getInstance().key(), "network_err_exit");
    EXPECT_FALSE(phone.shows("noBtn"));
    phone.tap("yesBtn");
    EXPECT_TRUE(phone.exited());
}

TEST(StartUp, OnlyANewerVersionForcesAnUpdate)
{
    // The number 1.44 and the word "soon" both let the player in; "1.5" keeps the title shut and
    // leads to the store.
    for (const Json& version : {Json(1.44), Json("soon"), Json("1.5")}) {
        TestPhone phone;
        phone.http().reply("verchk", replyOf({{"version", version}}));
        phone.launch();
        phone.wait(2s);
        ASSERT_EQ(phone.canTap("intro0000"), version != "1.5");
        if (version != "1.5")
            continue;
        phone.tap("yesBtn");
        EXPECT_EQ(phone.urls(), Names{"market://details?id=com.oru.glivel"});
        EXPECT_EQ(PopMsg::getInstance().key(), "ver_err");
    }
}

TEST_F(Title, ARefusedGameInfoLeavesItReadyAndANewPlayerGoesToTheSetup)
{
    // The refusal must leave no message box behind and the title open to a second tap, which is
    // why two requests are counted below.
    phone.http().reply("game_info", replyOf(Json::object(), "FALSE"));
    phone.tap("intro0000");
    phone.wait(1s);
    EXPECT_EQ(box().key(), "");

    leaveTitle(Json::object());
    EXPECT_EQ(phone.http().requests("game_info").size(), 2u);
    EXPECT_TRUE(screen<InSetup>());
    EXPECT_EQ(phone.audio().looping(), Names{"music0"});
}

TEST_F(Title, AReturningPlayerGoesStraightToTheHub)
{
    // The saved nick makes the difference here: the server's reply is the same empty object that
    // sends a new player to the setup.
    OUTFIT_FILE.write(amf::Value::object({{"nick", "Mina"}}));
    leaveTitle(Json::object());
    EXPECT_TRUE(screen<InGame>());
}

TEST_F(Title, TheSoundSwitchOutlastsAPause)
{
    phone.deactivate();
    EXPECT_TRUE(phone.audio().looping().empty());
    EXPECT_FALSE(phone.keptAwake());
    phone.activate();
    EXPECT_EQ(phone.audio().looping(), Names{"music2"});
    EXPECT_TRUE(phone.keptAwake());

    // Switched off by the player, the music must stay off when the game comes back; switching it
    // on starts it at once.
    phone.tap("soundBtn0000");
    phone.deactivate();
    phone.activate();
    EXPECT_TRUE(phone.audio().looping().empty());
    phone.tap("soundBtn0001");
    EXPECT_EQ(phone.audio().looping(), Names{"music2"});

    phone.tap("moreGamesM");
    EXPECT_EQ(phone.urls(), Names{phone.serverUrl() + "/?LANG=en"});
    EXPECT_TRUE(phone.http().requests("game_info").empty());
}

// Runs in three languages, since the screenshots differ by language. The base class goes to the
// title, and the test itself moves on to the setup.
class SoundButton : public testing::WithParamInterface<Lang>, public AtTitle
{
protected:
    SoundButton() : AtTitle({.lang = GetParam()}) {}

    /// Holds a finger on the button, looks at it, and lifts the finger, which switches the sound.
    void holdAndSwitch(const std::string& screenshot = {})
    {
        SoundBtn& button = *phone.find<SoundBtn>();
        // The face is read from the volume before the touch, because lifting the finger changes
        // it. Volume 1 goes with soundBtn0000.
        const char* face = SoundMgr::getInstance().volume() == 1 ? "soundBtn0000" : "soundBtn0001";
        const Point middle = button.globalBounds().centre();
        phone.touch(TouchPhase::Began, middle);
        phone.frames();
        EXPECT_TRUE(phone.shows(face)) << face;
        EXPECT_EQ(button.contents().scaleX(), 1) << face;
        if (!screenshot.empty())
            phone.screenshot(screenshot + "-" + byLang("ko", "ja", "en"));
        phone.touch(TouchPhase::Ended, middle);
        phone.frames();
        EXPECT_FALSE(phone.shows(face));
    }
};

TEST_P(SoundButton, KeepsItsFaceAndSizeWhileHeld)
{
    // Two calls check both faces and leave the sound as it was, so the setup screen starts from
    // the same state.
    holdAndSwitch("title-sound-held");
    holdAndSwitch();
    leaveTitle(Json::object());
    phone.settle();
    ASSERT_TRUE(screen<InSetup>());
    holdAndSwitch("setup-sound-held");
    holdAndSwitch();
}

INSTANTIATE_TEST_SUITE_P(, SoundButton, testing::Values(Lang::ko, Lang::ja, Lang::en));

} // namespace
} // namespace ivel::test
