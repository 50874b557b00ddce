/*
 * Passes each request to AdORUANE on Android and to the platform's display ads on iOS. Call start
 * first, as it hands over the ad ids, sets up the listeners and begins the first load. From then
 * on a closed interstitial loads the next one and brings the banner back, while a failed load is
 * tried again after a delay.
 */
#include "game/manager/ads/DisplayAds.h"

#include "game/Run.h"
#include "game/extensions/ad/AdORUANE.h"
#include "game/extensions/ad/AdParams.h"

namespace ivel {

namespace {

constexpr int MOST_LOAD_FAILURES = 5;
constexpr Seconds RETRY_DELAY = 10s;

platform::DisplayAds& iosAds()
{
    return Run::phone().networks.displayAds;
}

} // namespace

void DisplayAds::start()
{
    const AdMgrConst& ids = Run::settings().ads;
    if (Run::isAndroid()) {
        AdORUANE& extension = AdORUANE::getInstance();
        extension.init(ids.admob_app_id);
        extension.initMedium(ids.admob_exit_id, AdParams::SIZE_MEDIUM_RECTANGLE, AdParams::HALIGN_CENTER,
                             AdParams::VALIGN_MIDDLE);
        // Both platforms lead to the same two handlers. The listeners capture this object, so
        // _scope holds them and ends them with it.
        extension.addEventListener(_scope, AdEvent::INTERSTITIAL_CACHE_FAIL, [this](auto&) { onLoadFailed(); });
        extension.addEventListener(_scope, AdEvent::INTERSTITIAL_CLOSED, [this](auto&) { onInterstitialClosed(); });
    } else if (Run::isIos()) {
        iosAds().setUnits(ids.admob_ios_banner, ids.admob_ios_full);
        _scope.hold(iosAds().interstitialFailed.listen([this] { onLoadFailed(); }));
        _scope.hold(iosAds().interstitialDismissed.listen([this] { onInterstitialClosed(); }));
    }
    // Loading comes last, so that a failure already finds its listener.
    loadInterstitial();
}

void DisplayAds::showBanner(bool visible)
{
    if (Run::isAndroid() && visible) {
        AdORUANE::getInstance().show(Run::settings().ads.admob_banner_id, AdParams::SIZE_SMART_BANNER,
                                     AdParams::HALIGN_CENTER, AdParams::VALIGN_BOTTOM);
    } else if (Run::isAndroid()) {
        AdORUANE::getInstance().hide();
    } else if (Run::isIos() && visible) {
        iosAds().showBanner();
    } else if (Run::isIos()) {
        iosAds().hideBanner();
    }
}

void DisplayAds::showRectangle(bool visible)
{
    // Only Android has the rectangle. Its ad id went to initMedium in start, so showing it needs
    // no more than a place.
    if (!Run::isAndroid())
        return;
    if (visible)
        AdORUANE::getInstance().showMedium(AdParams::HALIGN_CENTER, AdParams::VALIGN_TOP);
    else
        AdORUANE::getInstance().hideMedium();
}

bool DisplayAds::hasInterstitial() const
{
    if (Run::isAndroid())
        return AdORUANE::getInstance().isInterstitial() == AdORUANE::READY;
    return Run::isIos() && iosAds().isInterstitialReady();
}

bool DisplayAds::showInterstitial()
{
    // With no ad network to ask, the answer is true, as after a show.
    if (!Run::isAndroid() && !Run::isIos())
        return true;
    if (!hasInterstitial()) {
        // On iOS a miss begins a new load, which also gets loading going again once the timed
        // retries are used up.
        if (Run::isIos())
            loadInterstitial();
        return false;
    }

    if (Run::isAndroid())
        AdORUANE::getInstance().showInterstitial();
    else
        iosAds().showInterstitial();
    // onInterstitialClosed undoes this.
    showBanner(false);
    return true;
}

void DisplayAds::loadInterstitial()
{
    if (Run::isAndroid())
        AdORUANE::getInstance().cacheInterstitial(Run::settings().ads.admob_full_id);
    else if (Run::isIos())
        iosAds().loadInterstitial();
}

void DisplayAds::onInterstitialClosed()
{
    loadInterstitial();
    showBanner(true);
}

void DisplayAds::onLoadFailed()
{
    // A successful load does not reset the count. Failures one to four each bring a new try after
    // 10 seconds; the fifth and later ones bring none.
    if (++_loadFailures < MOST_LOAD_FAILURES)
        _scope.after(RETRY_DELAY, [this] { loadInterstitial(); });
}

} // namespace ivel
