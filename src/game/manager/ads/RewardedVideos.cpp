/*
 * Chooses between two video networks by weighted lot and pays stars for a completed video. After
 * start, setWeights and then drawOrder fill a bag of tickets, and show spends one ticket a call.
 * On Android completion only sets _finished, and the closing of the video settles the matter; on
 * iOS completion pays directly. Each payment starts a cool-down, which isCooledDown reports.
 */
#include "game/manager/ads/RewardedVideos.h"

#include "engine/amf/Value.h"
#include "game/Run.h"
#include "game/extensions/ad/AdORUANE.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/LocalFile.h"
#include "game/manager/OfferwallMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/ui/PopMsg.h"
#include "game/util/OruUtil.h"

#include <array>
#include <cmath>

namespace ivel {

namespace {

constexpr int COOL_DOWN_SECONDS = 60;
// One entry is drawn, so repeats set the odds: with an even shuffle 100 comes once in 15 draws and
// 10 five times in 15, for a mean of 28.
constexpr std::array REWARDS{100, 50, 50, 30, 30, 30, 20, 20, 20, 20, 10, 10, 10, 10, 10};

/// The bag holds a ticket for each unit of weight, so larger weights are scaled down together.
constexpr int LARGEST_WEIGHT = 1000;

platform::VideoAds& unityAds()
{
    return Run::phone().networks.videoAds;
}

void loadAdmobVideo()
{
    AdORUANE::getInstance().loadVideo(Run::settings().ads.admob_video_id);
}

double serverTime()
{
    return static_cast<double>(BoardMgr::getInstance().getSvrTime());
}

template <class List>
void shuffleTwice(List& list)
{
    OruUtil::shuffle(list);
    OruUtil::shuffle(list);
}

} // namespace

void RewardedVideos::start()
{
    if (Run::isAndroid()) {
        unityAds().setGameId(Run::settings().ads.unity_ads_id);
        AdORUANE::getInstance().initVideo();
        loadAdmobVideo();
        listenOnAndroid();
    } else if (Run::isIos()) {
        unityAds().setGameId(Run::settings().ads.unity_ads_id_ios);
        listenOnIos();
    }
}

void RewardedVideos::listenOnAndroid()
{
    AdORUANE& extension = AdORUANE::getInstance();
    extension.addEventListener(_scope, AdEvent::VIDEO_ON_REWARDED, [this](auto&) { _finished = true; });
    // The result is settled at the closing, when _finished tells a completed video from one that
    // was broken off. Only then is the next one loaded.
    extension.addEventListener(_scope, AdEvent::VIDEO_AD_CLOSED, [this](auto&) {
        settle();
        loadAdmobVideo();
    });
    _scope.hold(unityAds().completed.listen([this] { _finished = true; }));
    _scope.hold(unityAds().closed.listen([this] { settle(); }));
}

void RewardedVideos::listenOnIos()
{
    // Completion and closing may both resume the sound, since continuing a pause that is not in
    // force changes nothing.
    _scope.hold(unityAds().completed.listen([this] {
        resumeSound();
        pay();
    }));
    // A video that is closed early must not leave the game silent.
    _scope.hold(unityAds().closed.listen([this] { resumeSound(); }));
}

void RewardedVideos::setWeights(int admob, int unity)
{
    // Including LARGEST_WEIGHT keeps the divisor above zero and leaves smaller weights as they
    // are: 30 and 70 stay 30 and 70. Weights of 4000 and 1 become 1000 and 1, because rounding up
    // keeps a small weight from vanishing. Negative weights count as zero.
    const double largest = std::max({admob, unity, LARGEST_WEIGHT});
    const auto scaled = [largest](int weight) {
        return static_cast<int>(std::ceil(std::max(weight, 0) * (LARGEST_WEIGHT / largest)));
    };
    _admobWeight = scaled(admob);
    _unityWeight = scaled(unity);
}

void RewardedVideos::drawOrder()
{
    // Replaces whatever is left of the old bag. Weights 30 and 70 give 100 tickets, so the shares
    // are exact over a whole bag and only the order is chance.
    _bag.emplace(_admobWeight, Network::Admob);
    _bag->insert(_bag->end(), _unityWeight, Network::Unity);
    shuffleTwice(*_bag);
}

bool RewardedVideos::hasAdmobVideo()
{
    return Run::isAndroid() && AdORUANE::getInstance().isVideo() == AdORUANE::READY;
}

bool RewardedVideos::hasUnityVideo()
{
    return (Run::isAndroid() || Run::isIos()) && unityAds().isReady();
}

void RewardedVideos::show()
{
    // A used-up bag is filled again, but one that was never drawn is not, so nothing plays before
    // drawOrder. With both weights zero the new bag is empty too, and the next test returns.
    if (_bag && _bag->empty())
        drawOrder();
    if (!_bag || _bag->empty())
        return;

    const Network first = _bag->front();
    _bag->erase(_bag->begin());
    // The ticket is spent whether or not its network has a video. The other network then stands
    // in.
    if (!play(first))
        play(first == Network::Admob ? Network::Unity : Network::Admob);
}

bool RewardedVideos::play(Network network)
{
    if (network == Network::Admob) {
        if (!hasAdmobVideo() || _admobWeight == 0)
            return false;
        AdORUANE::getInstance().showVideo();
        return true;
    }

    if (!hasUnityVideo() || _unityWeight == 0)
        return false;
    // Must match the resumeSound calls in listenOnIos, which are what end this pause.
    if (Run::isIos())
        SoundMgr::getInstance().pauseSound(SoundMgr::PauseBy::Video);
    unityAds().showRewarded();
    return true;
}

void RewardedVideos::settle()
{
    // Clearing the flag as it is read keeps one completed video from paying for the next.
    if (std::exchange(_finished, false))
        pay();
    else if (PopMsg::hasInstance())
        PopMsg::getInstance().init("ad_reward_fail");
}

void RewardedVideos::resumeSound()
{
    SoundMgr::getInstance().continueSound(SoundMgr::PauseBy::Video);
}

void RewardedVideos::pay()
{
    // A copy, because the constant table cannot be shuffled.
    auto rewards = REWARDS;
    shuffleTwice(rewards);
    OfferwallMgr::getInstance().makeStar(rewards.front());
    startCoolDown();
}

bool RewardedVideos::isCooledDown()
{
    const amf::Value limit = VIDEO_COOL_DOWN_FILE.read()["limit"];
    // A limit that is missing or not a number holds nothing back. The limit itself still counts as
    // waiting: a payment at 1000 sets 1060, and the wait is over from 1061.
    const bool heldBack = limit.isNumber() && limit.asNumber() >= serverTime();
    return !heldBack;
}

void RewardedVideos::startCoolDown()
{
    // Written to a file, so that restarting the game does not end the wait.
    VIDEO_COOL_DOWN_FILE.write(amf::Value::object({{"limit", serverTime() + COOL_DOWN_SECONDS}}));
}

} // namespace ivel
