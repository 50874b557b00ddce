#pragma once

#include "desktop/standins/Surroundings.h"
#include "platform/Phone.h"

namespace ivel::desktop {

/// The native side of a phone, played by panels above the game. It needs an engine but no window, so the desktop and
/// the test phone use the same one. It serves one run.
class StandIns : public platform::Alerts, public platform::Photos, public platform::Extensions
{
public:
    StandIns(platform::Clock& clock, platform::Storage& storage) : _phone{.clock = clock, .storage = storage} {}

    Surroundings& surroundings() { return _phone; }
    platform::Networks networks() { return {_displayAds, _videoAds, _analytics, _adpopcorn, _nas}; }

    void openStorePage(const std::string& appId);

    platform::Handle show(platform::Alert alert, std::function<void(std::size_t)> onButton) override;

    platform::Handle saveToAlbum(platform::ByteView jpeg, std::function<void()> onSaved) override;
    void openShareSheet(const platform::SharedPost& post) override;

    std::unique_ptr<platform::ExtensionContext> createContext(std::string_view extensionId) override;

private:
    Surroundings _phone;

    // UNFINISHED: these are the networks of a phone that has none of their extensions.
    platform::DisplayAds _displayAds;
    platform::VideoAds _videoAds;
    platform::Analytics _analytics;
    platform::AdpopcornWall _adpopcorn;
    platform::NasWall _nas;
};

} // namespace ivel::desktop
