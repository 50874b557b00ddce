#include "AdsFixture.h"

#include "game/extensions/DavANE.h"
#include "game/extensions/ad/AdORUANE.h"
#include "game/manager/LocalFile.h"
#include "game/manager/OfferwallMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/util/EncDec.h"

namespace ivel::test {
namespace {

using platform::NativeValue;

Json weights(const Json& admob, const Json& unity)
{
    return {{"versionCheck", {{"video_value_rew_admob", admob}, {"video_value_unityads", unity}}}};
}

void startVideo(TestPhone& phone)
{
    phone.tap("freeStarBtn");
    phone.wait(0.5s);
    phone.tap("yesBtn");
}

int experience()
{
    return BoardMgr::getInstance().getExp();
}

TEST(AdExtensions, PassOnKnownStatusCodesOnly)
{
    TestPhone phone;
    phone.launch();
    Scope scope;
    Names heard;
    for (const char* type : {"INTERSTITIAL_CACHE_FAIL", "VIDEO_ON_REWARDED", "NO_SUCH_CODE"}) {
        AdORUANE::getInstance().addEventListener(scope, type, [&](const AdEvent& event) {
            heard.push_back(std::string(event.type) + ":" + event._data.value_or("-"));
        });
        phone.sendStatus(AD_EXTENSION, type, "level");
    }
    DavANE::getInstance().events.connect(
        scope, [&](const TNKANEEvent& event) { heard.push_back(std::string(event.type) + ":" + event.data); });
    for (const char* code : {"queryPoint", "davOnClose", "davFullOnClose"})
        phone.sendStatus("com.oru.DavANE", code, "level");

    EXPECT_EQ(heard, (Names{"INTERSTITIAL_CACHE_FAIL:level", "VIDEO_ON_REWARDED:-", "davOnClose:level"}));
}

TEST(AdExtensions, AreStartedInOrderAndFollowTheLifecycle)
{
    TestPhone phone;
    phone.launch();
    const auto functions = [&] {
        Names names;
        for (const NativeCall& call : phone.native().calls())
            names.push_back(call.function);
        return names;
    };
    EXPECT_EQ(functions(), (Names{"identity.deviceId", "identity.askAdvertisingId", "analytics.startApplication",
                                  "analytics.startSession", "nas.setUp", "init", "initMedium", "cacheInterstitial",
                                  "videoAds.setGameId", "initVideo", "loadVideo"}));
    EXPECT_EQ(phone.native().calls("initMedium").at(0).arguments,
              (std::vector<NativeValue>{std::string("sample-exit"), 2, 14, 15, {}}));

    phone.wait(2s);
    phone.native().forget();
    phone.deactivate();
    phone.activate();
    EXPECT_EQ(functions(), (Names{"analytics.endSession", "analytics.startSession", "new_tarvel"}));
}

TEST(AdExtensions, TheGamePlaysWithoutAnyOfThem)
{
    PhoneOptions options = fullPortal();
    options.missingExtensions = {AD_EXTENSION, "com.oru.DavANE", "com.oru.ContactMgr", "com.oru.extensions.ContactMgr"};
    TestPhone phone(options);
    phone.native().answer("videoAds.isReady", false);
    phone.goToHub();

    EXPECT_FALSE(ads().showFullBanner(1));
    EXPECT_FALSE(phone.shows("freeStarBtn"));
    OfferwallMgr::getInstance().showDAV();
    EXPECT_FALSE(hasPanel(phone));
    phone.back();
    phone.screenshot("exit-without-ad");
    phone.tap("exitOk");
    EXPECT_TRUE(phone.exited());
}

TEST(AdMgr, TheTitleWaitsSevenChecksForAVideo)
{
    TestPhone phone;
    phone.native().answer("isVideo", std::string("true"));
    phone.goToTitle();
    phone.tap("intro0000");
    phone.wait(5.5s);
    EXPECT_TRUE(phone.shows("intro0000"));
    phone.wait(2.5s);
    EXPECT_FALSE(phone.shows("intro0000"));
}

TEST(Interstitial, GreetsTheFirstArrivalAndSwapsWithTheBanner)
{
    TestPhone phone(fullPortal());
    arriveAtHub(phone);
    ASSERT_TRUE(hasPanel(phone));
    EXPECT_EQ(phone.count("sampleIcon"), 1) << "no banner meanwhile";
    EXPECT_FALSE(ads().showFullBanner(1)) << "the next one is not loaded yet";

    phone.tap("sampleScene");
    phone.frames(2);
    EXPECT_FALSE(hasPanel(phone));
    EXPECT_GE(phone.boundsOf("sampleIcon").y, 480 - 44);
    EXPECT_EQ(phone.native().calls("show").back().arguments,
              (std::vector<NativeValue>{std::string("sample-banner"), 5, 14, 12, {}}));
    EXPECT_TRUE(ads().showFullBanner(1));
}

TEST(Interstitial, FollowsTheServersProbabilityOnBothPlatforms)
{
    const std::pair<Json, bool> cases[] = {{"0.6", true}, {"0.5", false}, {0, false}, {"often", false}};
    for (const auto& [probability, shown] : cases) {
        const PhoneOptions options = fullPortal({{"versionCheck", {{"full_banner_prob", probability}}}});
        for (const PhoneOptions& device : {options, onIos(options)}) {
            TestPhone phone(device);
            phone.chance().fix(0.5);
            phone.goToTitle();
            phone.frames(5);
            EXPECT_EQ(ads().showFullBanner(), shown) << probability;
            EXPECT_EQ(hasPanel(phone), shown);
            phone.closePopups();
            ads().setAdfree(true);
            EXPECT_FALSE(ads().showFullBanner(1));
        }
    }
}

TEST(Interstitial, ALaterArrivalBringsOneByTheServersProbability)
{
    for (const int probability : {0, 1}) {
        TestPhone phone(fullPortal({{"versionCheck", {{"full_banner_prob", probability}}}}));
        phone.goToHub();
        phone.chance().fix(ScriptedChance::ALWAYS);
        phone.tap("modifyBtn");
        phone.wait(1s);
        EXPECT_FALSE(hasPanel(phone));
        phone.wait(1s);
        EXPECT_EQ(hasPanel(phone), probability == 1);
    }
}

TEST(Interstitial, AFailedLoadIsRetriedFourTimesInARun)
{
    TestPhone phone;
    phone.goToTitle();
    phone.native().forget();
    for (int failures = 1; failures <= 6; ++failures) {
        phone.sendStatus(AD_EXTENSION, "INTERSTITIAL_CACHE_FAIL");
        phone.wait(9.5s);
        EXPECT_EQ(phone.native().count("cacheInterstitial"), std::min(failures - 1, 4));
        phone.wait(1s);
    }
}

TEST(RewardedVideo, PaysOnceAndIsHeldBackAcrossARestart)
{
    for (const Json& network : {weights(1, 0), weights(0, 1)}) {
        TestPhone phone(fullPortal(network));
        phone.goToHub();
        const int before = experience();
        startVideo(phone);
        phone.wait(6s);
        EXPECT_TRUE(toastsOf(phone).empty()) << "Android pays at the close";
        phone.chance().fix(ScriptedChance::NEVER); // leaves the table unshuffled
        closePanel(phone);
        phone.wait(15s);
        EXPECT_EQ(toastsOf(phone), Names{"Received 100 free stars!"});
        EXPECT_EQ(experience() - before, 100);

        phone.sendStatus(AD_EXTENSION, "VIDEO_AD_CLOSED");
        EXPECT_EQ(PopMsg::getInstance().key(), "ad_reward_fail");

        phone.goToHub();
        EXPECT_FALSE(phone.shows("freeStarBtn"));
        phone.clock().advance(60s);
        phone.goToHub();
        EXPECT_TRUE(phone.canTap("freeStarBtn"));
    }
}

TEST(RewardedVideo, ClosedEarlyPaysNothing)
{
    TestPhone phone(fullPortal());
    phone.goToHub();
    startVideo(phone);
    phone.wait(3s);
    closePanel(phone);
    phone.wait(5s);
    EXPECT_EQ(PopMsg::getInstance().key(), "ad_reward_fail");
    EXPECT_TRUE(toastsOf(phone).empty());
    EXPECT_TRUE(ads().chkVideoDelay());
}

TEST(RewardedVideo, OnIosPaysAtTheEndAndAlwaysBringsTheSoundBack)
{
    TestPhone phone(onIos(fullPortal()));
    phone.goToHub();
    for (const bool closedEarly : {true, false}) {
        SCOPED_TRACE(closedEarly);
        if (closedEarly)
            startVideo(phone);
        else
            ads().showVideoAd("rand_star");
        EXPECT_EQ(SoundMgr::getInstance().volume(), 0);
        phone.deactivate();
        phone.activate();
        phone.wait(1s);
        EXPECT_TRUE(phone.audio().looping().empty()) << "an app switch gives the video the game's sound";

        if (closedEarly)
            closePanel(phone);
        else
            phone.wait(6s);
        EXPECT_EQ(ads().chkVideoDelay(), closedEarly);
        EXPECT_EQ(SoundMgr::getInstance().volume(), 1);
        EXPECT_EQ(phone.audio().looping(), Names{"music0"});
    }
}

TEST(RewardedVideo, TheNetworksTakeTurnsByWeight)
{
    struct Case
    {
        Json weights;
        bool admobLoaded;
        std::pair<int, int> playsInTen;
    };
    const Case cases[] = {{weights(2, 3), true, {4, 6}},
                          {weights(2, 3), false, {0, 10}},
                          {weights(1, 0), false, {0, 0}},
                          {weights(0, -7), true, {0, 0}},
                          {weights(2'000'000'000, 0), true, {10, 0}}};
    for (const Case& some : cases) {
        TestPhone phone(fullPortal(some.weights));
        phone.native().answer("isVideo", std::string(some.admobLoaded ? "TRUE" : "FALSE"));
        phone.native().answer("showVideo");
        phone.native().answer("videoAds.showRewarded");
        phone.goToTitle();
        for (int request = 0; request < 10; ++request)
            ads().showVideoAd("rand_star");
        EXPECT_EQ(std::pair(phone.native().count("showVideo"), phone.native().count("videoAds.showRewarded")),
                  some.playsInTen)
            << some.weights;
    }
}

TEST(RewardedVideo, TheCoolDownEndsAfterItsLastSecond)
{
    TestPhone phone;
    phone.launch();
    BoardMgr::getInstance().setSvrTime(1'750'000'000);
    ads().saveVideoDelay();
    phone.clock().advance(60s);
    EXPECT_FALSE(ads().chkVideoDelay());
    phone.clock().advance(1s);
    EXPECT_TRUE(ads().chkVideoDelay());

    VIDEO_COOL_DOWN_FILE.write(amf::Value::object({{"limit", "9999999999"}}));
    EXPECT_TRUE(ads().chkVideoDelay());
}

TEST(Offerwall, ATextNoticeOpensOneOnAndroidOnly)
{
    for (const PhoneOptions& options : {PhoneOptions{}, onIos({})}) {
        TestPhone phone(options);
        phone.goToTitle();
        for (const char* action : {"dav", "adpop"}) {
            PopMsg::getInstance().init("notice", "Free stars", action);
            phone.wait(0.5s);
            phone.tap("yesBtn");
            EXPECT_EQ(hasPanel(phone), options.settings.PLATFORM == Platform::ANDROID) << action;
            phone.closePopups();
        }
        EXPECT_TRUE(phone.urls().empty());
    }
}

TEST(Offerwall, EachOfTheThreeCreditsThroughTheRewardRequest)
{
    TestPhone phone(fullPortal());
    phone.chance().fix(ScriptedChance::NEVER);
    phone.goToHub();
    const int before = experience();
    phone.tap("starBg");
    phone.wait(1s);
    const std::pair<const char*, int> buttons[] = {{"freeSubBtn0", 0}, {"freeSubBtn1", 0}, {"freeSubBtn1", 1}};
    for (const auto& [picture, index] : buttons) {
        phone.tap(picture, index);
        phone.tapText("★ 20");
        closePanel(phone);
    }
    const std::string scrambled = EncDec::encrypt0("device-one");
    EXPECT_EQ(phone.native().calls("dav_setCustno").at(0).text(), scrambled);
    EXPECT_EQ(phone.native().calls("analytics.setUserId").at(0).text(), scrambled);
    EXPECT_EQ(phone.native().calls("nas.open").at(0).text(), "device-one");

    phone.closePopups();
    phone.wait(15s);
    EXPECT_EQ(toastsOf(phone), Names{"Received 60 free stars!"});
    EXPECT_EQ(experience() - before, 60);
}

} // namespace
} // namespace ivel::test
