/*
 * Runs the whole game on a simulated phone and asks its services what the game would ask:
 * lifecycle events, alerts, links, toasts, photos and requests. Time passes only when a test calls
 * wait or frames, so each test sets up listeners or scripts, lets time pass and then compares what
 * was recorded. The last tests turn to the simulated phone itself: its taps, its scripted server
 * and a second device beside it.
 */
#include "desktop/standins/Surroundings.h"
#include "engine/Engine.h"
#include "engine/display/Button.h"
#include "engine/picture/Codecs.h"
#include "game/Run.h"
#include "support/TestPhone.h"

#include <gmock/gmock.h>

namespace ivel::test {
namespace {

using testing::ElementsAre;

/// The lifecycle and the stand-ins, asked as the game would ask them.
class HandsetTest : public testing::Test
{
protected:
    HandsetTest()
    {
        phone.launch();
        phone.wait(2s);
    }

    // Nothing of the system layer lies in this corner unless something covers the whole screen.
    bool blocked() { return phone.engine().systemLayer().hitTest({5, 5}) != nullptr; }

    // Asked anew at each call, because the answer follows the phone that was launched last.
    static platform::Phone& services() { return ivel::Run::phone(); }

    TestPhone phone;
    // Declared after the phone and so destroyed before it, which ends the listeners while the
    // services still exist.
    Scope scope;
};

TEST_F(HandsetTest, ActivationAlternatesAndNoFramePassesInBetween)
{
    std::string events;
    scope.hold(services().application.activated.listen([&] { events += "on "; }));
    scope.hold(services().application.deactivated.listen([&] { events += "off "; }));
    scope.after(0.5s, [&] { events += "due "; });

    // The launched game is active already, so this call sends nothing, and neither does the second
    // deactivate. The second of waiting while inactive passes no frame, so the timer of 0.5 s
    // comes due only after "on".
    phone.activate();
    phone.deactivate();
    phone.deactivate();
    phone.wait(1s);
    phone.activate();
    phone.wait(1s);
    EXPECT_EQ(events, "off on due ");
}

TEST_F(HandsetTest, AnAlertBlocksTheGameAndTheBackKeyUntilItIsAnswered)
{
    std::vector<std::size_t> answers;
    int backKeys = 0;
    scope.hold(services().application.backKey.listen([&] { ++backKeys; }));
    const auto ask = [&] {
        scope.hold(services().alerts.show({"Do you like Ivel?", "Tell the others in the store.", {"Gladly", "Later"}},
                                          [&](std::size_t button) { answers.push_back(button); }));
        phone.wait(0.2s);
    };

    ask();
    phone.screenshot("desktop-alert");
    EXPECT_TRUE(blocked());
    phone.tapText("Later");
    ask();
    // The back key closes the second alert without an answer and without reaching the game. Only
    // the tap on "Later", button 1, is recorded.
    phone.back();

    EXPECT_THAT(answers, ElementsAre(1));
    EXPECT_EQ(backKeys, 0);
    EXPECT_FALSE(blocked());
}

TEST_F(HandsetTest, WebLinksGoToTheBrowserStoreLinksToAPanelAndOthersNowhere)
{
    for (const char* url : {"file:///etc/passwd", "https://example.org/", "market://details?id=org.example.app"})
        services().application.openUrl(url);
    phone.wait(0.2s);

    // One call in all shows that neither the file nor the store link went to the browser. The
    // assertion also guards the index below.
    ASSERT_EQ(phone.native().count("browser.open"), 1);
    EXPECT_EQ(phone.native().calls("browser.open")[0].text(), "https://example.org/");
    EXPECT_TRUE(phone.showsText("org.example.app"));
}

TEST_F(HandsetTest, ToastsTakeTurnsAndTheShareChooserTellsTheRealPlace)
{
    const std::string path = "/sdcard/FASHION_IVEL/1.png";
    phone.storage().write(path, encodeJpeg(phone.screenshot(), 85));
    const auto device = services().extensions.createContext("com.oru.ContactMgr");
    device->call("ToastMsg", {"사진을 저장했습니다."});
    device->call("ToastMsg", {"Second"});
    device->call("ShareImage", {path, "SHARE", "", ""});
    phone.wait(1s);
    phone.screenshot("desktop-share");

    // The chooser shows where the file lies on this computer, not its "/sdcard" path.
    EXPECT_TRUE(phone.showsText(phone.storage().placeOf(path)));
    EXPECT_TRUE(phone.showsText("사진을"));
    EXPECT_FALSE(phone.showsText("Second"));
    phone.wait(3s);
    EXPECT_TRUE(phone.showsText("Second"));
    EXPECT_FALSE(phone.showsText("사진을"));
}

TEST_F(HandsetTest, TheAlbumAnswersLaterAndOnlyForAPictureThatWasSaved)
{
    int saved = 0;
    // The failing save comes first, so that the count is still 0 when the second pass checks that
    // no answer arrives within the call itself.
    for (const bool failing : {true, false}) {
        phone.storage().failWrites = failing;
        scope.hold(services().photos.saveToAlbum(platform::asBytes("picture"), [&] { ++saved; }));
        EXPECT_EQ(saved, 0);
        phone.frames();
    }
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(phone.storage().list("/sdcard/Album").size(), 1U);
}

/// Every test of a screen trusts the phone to refuse what a player could not do.
TEST_F(HandsetTest, TheTestPhoneTapsOnlyWhatAFingerCanReach)
{
    const PixelRect pixels{0, 0, 40, 40};
    const Texture face = Texture::fromBitmap(Bitmap(40, 40, Pixel::of(WHITE))).region("probe0001", pixels, pixels, 1);
    const auto list = phone.engine().stage().add<Sprite>();
    const auto button = list->addAt<Button>({100, 100}, face);
    int taps = 0;
    button->onTriggered(scope, [&] { ++taps; });

    // These proportions differ from the stage's 800 by 480, so a tap lands only if stage positions
    // are converted to the window's.
    phone.resize({1000, 900});
    phone.tap("probe");
    EXPECT_EQ(taps, 1);
    // The frame number may be left off, as in "probe", but another number or a mere part of the
    // name does not match.
    EXPECT_FALSE(phone.canTap("probe0000") || phone.canTap("prob"));

    // A quad with no alpha hides nothing yet still takes the touch, so the button shows but cannot
    // be tapped.
    const auto veil = list->add<Quad>(800, 480);
    veil->setAlpha(0);
    EXPECT_TRUE(phone.shows("probe"));
    EXPECT_FALSE(phone.canTap("probe"));
    veil->removeFromParent();

    // The clip ends at 100, just where the button begins.
    list->setClipRect(Rect{0, 0, 100, 100});
    EXPECT_FALSE(phone.shows("probe") || phone.canTap("probe"));
    list->setClipRect({});
    button->setX(800);
    EXPECT_FALSE(phone.shows("probe") || phone.canTap("probe"));
}

TEST_F(HandsetTest, TheTestPhoneReachesItsServerAndKeepsToItsScripts)
{
    std::vector<std::string> answers;
    const auto ask = [&](const std::string& tag) {
        const platform::HttpRequest request{.url = phone.serverUrl() + "/minigame/game_action8.php?" + tag,
                                            .kind = platform::HttpRequest::Kind::Form,
                                            .fields = {{"myObject", R"({"info":{},"value":{}})"}}};
        // The tag is captured by copy, since the reply can come after ask has returned.
        scope.hold(phone.http().send(request, [&answers, tag](const platform::HttpReply& reply) {
            answers.push_back(tag + (reply ? " answered" : " failed"));
        }));
    };
    phone.http().script({.match = "?late", .delay = 1s});
    phone.http().script({.match = "?never", .delay = 1h});
    phone.http().fail("?flaky");
    for (const char* tag : {"never", "late", "flaky", "flaky"})
        ask(tag);

    phone.frames();
    // A scripted failure is used up by one request: the first "flaky" fails and the second is
    // answered.
    EXPECT_THAT(answers, ElementsAre("flaky failed", "flaky answered"));
    answers.clear();
    phone.wait(30s);
    // The reply due in an hour counts as failed within these 30 s, so the request gives up by
    // itself.
    EXPECT_THAT(answers, ElementsAre("late answered", "never failed"));
}

TEST_F(HandsetTest, ASecondDeviceSharesTheServerButNeitherFilesNorIds)
{
    phone.storage().write("mine", {});
    TestPhone other(phone, {});
    other.launch();
    EXPECT_EQ(ivel::Run::settings().contestUrl, phone.serverUrl());
    EXPECT_NE(services().identity.deviceId(), phone.options().deviceId);
    EXPECT_FALSE(services().storage.exists("mine"));

    // Launching the first phone again makes its services the current ones, with its file still
    // there.
    phone.launch();
    EXPECT_TRUE(services().storage.exists("mine"));
}

} // namespace
} // namespace ivel::test
