#pragma once

#include "desktop/standins/ads/SampleAds.h"
#include "desktop/standins/ads/SampleOfferwall.h"
#include "platform/Networks.h"

// The other firms' extensions, played with the sample ads and the sample offerwall.

namespace ivel::desktop {

class SampleDisplayAds : public platform::DisplayAds
{
public:
    explicit SampleDisplayAds(SampleAds& ads) : _ads(ads) {}

    void showBanner() override { _ads.showBanner(); }
    void hideBanner() override { _ads.hideBanner(); }
    void loadInterstitial() override { _loaded = true; }
    bool isInterstitialReady() override { return _loaded; }
    void showInterstitial() override
    {
        if (std::exchange(_loaded, false))
            _ads.showInterstitial([this] { interstitialDismissed.emit(); });
    }

private:
    SampleAds& _ads;
    bool _loaded = false;
};

/// Always has a video, once it knows the game.
class SampleVideoAds : public platform::VideoAds
{
public:
    explicit SampleVideoAds(SampleAds& ads) : _ads(ads) {}

    void setGameId(std::string_view /*gameId*/) override { _ready = true; }
    bool isReady() override { return _ready; }
    void showRewarded() override
    {
        _ads.showVideo([this] { completed.emit(); }, [this] { closed.emit(); });
    }

private:
    SampleAds& _ads;
    bool _ready = false;
};

/// An offerwall with analytics that collect nothing and send nothing. The user id serves the wall alone.
class SampleAnalyticsWall : public platform::Analytics, public platform::AdpopcornWall
{
public:
    explicit SampleAnalyticsWall(SampleOfferwall& wall) : _wall(wall) {}

    void setUserId(std::string_view userId) override { _userId = userId; }
    void open() override { _wall.openForUser(_userId); }

private:
    SampleOfferwall& _wall;
    std::string _userId;
};

class SampleNasWall : public platform::NasWall
{
public:
    explicit SampleNasWall(SampleOfferwall& wall) : _wall(wall) {}

    void open(std::string_view userData) override { _wall.openForDevice(std::string(userData)); }

private:
    SampleOfferwall& _wall;
};

} // namespace ivel::desktop
