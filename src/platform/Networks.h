#pragma once

#include "platform/Callback.h"

#include <string_view>

// The extensions of other firms. Each class as it stands is that of a phone without the extension: it is never ready
// and does nothing. Events come between frames, never from inside a call.

namespace ivel::platform {

/// AdMob on iOS: a smart banner at the bottom centre, and interstitials.
class DisplayAds
{
public:
    virtual ~DisplayAds() = default;

    virtual void setUnits(std::string_view /*bannerId*/, std::string_view /*interstitialId*/) {}
    virtual void showBanner() {}
    virtual void hideBanner() {}
    virtual void loadInterstitial() {}
    virtual bool isInterstitialReady() { return false; }
    virtual void showInterstitial() {}

    Broadcast<> interstitialFailed;
    Broadcast<> interstitialDismissed;
};

/// Unity Ads: rewarded video.
class VideoAds
{
public:
    virtual ~VideoAds() = default;

    virtual void setGameId(std::string_view /*gameId*/) {}
    virtual bool isReady() { return false; }
    virtual void showRewarded() {}

    Broadcast<> completed;
    Broadcast<> closed;
};

/// The analytics part of Adpopcorn.
class Analytics
{
public:
    virtual ~Analytics() = default;

    virtual void startApplication() {}
    virtual void startSession() {}
    virtual void endSession() {}
    virtual void setUserId(std::string_view /*userId*/) {}
};

/// The offerwall part of Adpopcorn; its user is the one set in Analytics.
class AdpopcornWall
{
public:
    virtual ~AdpopcornWall() = default;

    virtual void open() {}
};

/// The NAS offerwall, in the mode that reports rewards to the developer's own server.
class NasWall
{
public:
    virtual ~NasWall() = default;

    virtual void setUp(bool /*testMode*/) {}
    virtual void open(std::string_view /*userData*/) {}
};

struct Networks
{
    DisplayAds& displayAds;
    VideoAds& videoAds;
    Analytics& analytics;
    AdpopcornWall& adpopcorn;
    NasWall& nas;
};

} // namespace ivel::platform
