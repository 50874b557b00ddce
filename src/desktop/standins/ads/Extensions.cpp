/*
 * Answers the game's named calls to two extensions with sample ads and the sample offerwall. State
 * queries return text at once; other calls return an empty value, and what the ads have to report
 * comes as status events. Those go through the outbox rather than being emitted during the call.
 */
#include "desktop/standins/ads/Extensions.h"

#include "desktop/standins/ads/SampleAds.h"
#include "desktop/standins/ads/SampleOfferwall.h"
#include "desktop/system/Outbox.h"

namespace ivel::desktop {

using platform::NativeValue;

namespace {

NativeValue truthText(bool truth)
{
    return std::string(truth ? "TRUE" : "FALSE");
}

} // namespace

NativeValue AdExtension::call(std::string_view function, const std::vector<NativeValue>& /*arguments*/)
{
    if (function == "isInterstitial")
        return truthText(_interstitialLoaded);
    if (function == "isVideo")
        return truthText(_videoLoaded);

    if (function == "init") {
        sendSoon("INIT_OK");
    } else if (function == "show") {
        _ads.showBanner();
        sendSoon("BANNER_SHOW_OK");
    } else if (function == "hide") {
        _ads.hideBanner();
    } else if (function == "initMedium") {
        // Sends no event; it only lets a later showMedium succeed.
        _mediumPrepared = true;
    } else if (function == "showMedium") {
        showMedium();
    } else if (function == "hideMedium") {
        _ads.hideRectangle();
    } else if (function == "cacheInterstitial") {
        _interstitialLoaded = true;
        sendSoon("INTERSTITIAL_CACHE_OK");
    } else if (function == "showInterstitial") {
        showInterstitial();
    } else if (function == "loadVideo") {
        _videoLoaded = true;
        sendSoon("VIDEO_AD_LOADED");
    } else if (function == "showVideo") {
        showVideo();
    }
    return {};
}

void AdExtension::showMedium()
{
    if (_mediumPrepared)
        _ads.showRectangle();
    sendSoon(_mediumPrepared ? "MEDIUM_SHOW_OK" : "MEDIUM_SHOW_FAIL");
}

void AdExtension::showInterstitial()
{
    // Reading the flag also clears it, so a second show without another load reports a failure and
    // opens nothing.
    if (!std::exchange(_interstitialLoaded, false)) {
        sendSoon("INTERSTITIAL_SHOW_FAIL");
        return;
    }
    // Queued before the ad opens, so it precedes the closing event, which joins the same outbox
    // later.
    sendSoon("INTERSTITIAL_OPENED");
    _ads.showInterstitial(sender("INTERSTITIAL_CLOSED"));
}

void AdExtension::showVideo()
{
    if (!std::exchange(_videoLoaded, false)) {
        sendSoon("VIDEO_SHOW_FAIL");
        return;
    }
    sendSoon("VIDEO_AD_OPENED");
    sendSoon("VIDEO_STARTED");
    _ads.showVideo(sender("VIDEO_ON_REWARDED"), sender("VIDEO_AD_CLOSED"));
}

// The code is kept as a pointer and read only when the event is sent, so pass a string literal.
// The guard ties the call to the life of this context.
std::function<void()> AdExtension::sender(const char* code)
{
    return _alive.guard([this, code] { status.emit(code, ""); });
}

void AdExtension::sendSoon(const char* code)
{
    _outbox.post(sender(code));
}

NativeValue OfferwallExtension::call(std::string_view function, const std::vector<NativeValue>& arguments)
{
    const std::string text = arguments.empty() ? "" : platform::valueOr<std::string>(arguments.front());
    if (function == "is_wifi")
        return truthText(true);
    // Kept for later calls: the customer must be set before the list is shown, or the wall opens
    // with an empty one.
    if (function == "dav_setCustno")
        _customer = text;
    else if (function == "dav_showAdList")
        _wall.openForUser(_customer, text);
    return {};
}

} // namespace ivel::desktop
