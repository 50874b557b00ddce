#pragma once

#include "desktop/standins/Surroundings.h"
#include "desktop/standins/ads/SampleNetworks.h"
#include "platform/Phone.h"

namespace ivel::desktop {

/// The native side of a phone, played by panels above the game. It needs an engine but no window, so the desktop and
/// the test phone use the same one. It serves one run.
class StandIns : public platform::Alerts, public platform::Photos, public platform::Extensions
{
public:
    StandIns(platform::Clock& clock, platform::Storage& storage) : _phone{.clock = clock, .storage = storage} {}

    Surroundings& surroundings() { return _phone; }
    platform::Networks networks() { return {_displayAds, _videoAds, _analyticsWall, _analyticsWall, _nas}; }

    SampleOfferwall& offerwall() { return _offerwall; }

    platform::Handle show(platform::Alert alert, std::function<void(std::size_t)> onButton) override;

    platform::Handle saveToAlbum(platform::ByteView jpeg, std::function<void()> onSaved) override;
    void openShareSheet(const platform::SharedPost& post) override;

    std::unique_ptr<platform::ExtensionContext> createContext(std::string_view extensionId) override;

private:
    Surroundings _phone;

    SampleAds _ads{_phone};
    SampleOfferwall _offerwall{_phone};
    SampleDisplayAds _displayAds{_ads};
    SampleVideoAds _videoAds{_ads};
    SampleAnalyticsWall _analyticsWall{_offerwall};
    SampleNasWall _nas{_offerwall};
};

} // namespace ivel::desktop
