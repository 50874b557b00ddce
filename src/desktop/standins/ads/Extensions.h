#pragma once

#include "engine/Scope.h"
#include "platform/Extensions.h"

// The native halves of the maker's two extensions for ads and offers.

namespace ivel::desktop {

class Outbox;
class SampleAds;
class SampleOfferwall;

/// Serves sample ads. Whatever it is asked to load is there at once, and is used up by being shown.
class AdExtension : public platform::ExtensionContext
{
public:
    static constexpr std::string_view ID = "com.oru.AdORUANE";

    AdExtension(SampleAds& ads, Outbox& outbox) : _ads(ads), _outbox(outbox) {}

    platform::NativeValue call(std::string_view function, const std::vector<platform::NativeValue>& arguments) override;

private:
    void showMedium();
    void showInterstitial();
    void showVideo();

    /// What sends a status event, for as long as the context lives.
    std::function<void()> sender(const char* code);
    void sendSoon(const char* code);

    SampleAds& _ads;
    Outbox& _outbox;
    bool _mediumPrepared = false;
    bool _interstitialLoaded = false;
    bool _videoLoaded = false;
    Scope _alive;
};

/// Opens the sample offerwall. Its two services start nothing, and it has no full-screen ads.
class OfferwallExtension : public platform::ExtensionContext
{
public:
    static constexpr std::string_view ID = "com.oru.DavANE";

    explicit OfferwallExtension(SampleOfferwall& wall) : _wall(wall) {}

    platform::NativeValue call(std::string_view function, const std::vector<platform::NativeValue>& arguments) override;

private:
    SampleOfferwall& _wall;
    std::string _customer;
};

} // namespace ivel::desktop
