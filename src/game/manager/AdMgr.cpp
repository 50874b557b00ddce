/*
 * Decides from the build settings, the platform and the ad-free state whether a request goes on to
 * the display ads, the videos or the offers. preLoad starts the offerwall, the display ads and the
 * videos; init takes in the server's reply, and until then both interstitial probabilities stay at
 * 0.5.
 */
#include "game/manager/AdMgr.h"

#include "game/Run.h"
#include "game/manager/OfferwallMgr.h"
#include "game/ui/PopExit.h"

namespace ivel {

namespace {

/// The test build keeps no strip free, and starts no extension.
bool adsAreOn()
{
    return Run::settings().adFlag && !Run::settings().debug;
}

} // namespace

void AdMgr::preLoad()
{
    if (!adsAreOn())
        return;
    OfferwallMgr::getInstance().init();
    _display.start();
    _videos.start();
}

void AdMgr::init(const VersionResult& result)
{
    if (!adsAreOn())
        return;
    _full_banner_prob = result.full_banner_prob;
    _full_banner_prob2 = result.full_banner_prob2;
    if (Run::isAndroid()) {
        PopExit::getInstance().loadIcon(result.admob_exit_house);
        _offers.setList(result.install_applist, result.install_click);
        _videos.setWeights(result.video_value_rew_admob, result.video_value_unityads);
    }
    // Comes after setWeights, so that on Android the order is drawn with the reply's weights.
    _videos.drawOrder();
}

bool AdMgr::havePreload() const
{
    if (!Run::settings().adFlag)
        return true;
    return Run::isAndroid() ? RewardedVideos::hasAdmobVideo() : _display.hasInterstitial();
}

bool AdMgr::showFullBanner(double probability)
{
    if (!adsAreOn() || getAdFreeFlag())
        return false;
    // The chance is drawn first, so a lost draw never touches a loaded interstitial. With 0.25,
    // draws below 0.25 win; 0 never wins and 1 always does.
    return Run::chance(probability == SERVER_PROB ? _full_banner_prob : probability) && _display.showInterstitial();
}

void AdMgr::visibleAd(bool visible)
{
    if (adsAreOn())
        _display.showBanner(visible);
}

void AdMgr::showMediumAd(bool visible)
{
    if (adsAreOn())
        _display.showRectangle(visible);
}

void AdMgr::showExit()
{
    if (Run::isAndroid())
        PopExit::getInstance().init();
}

bool AdMgr::hasVideoAd() const
{
    return adsAreOn() && _videos.hasVideo();
}

void AdMgr::remAdfreeBtn(bool on, Point point)
{
    if (on)
        _offers.grant(point);
}

void AdMgr::isAdoru()
{
    if (Run::isAndroid() && adsAreOn())
        _offers.choose();
}

} // namespace ivel
