#pragma once

#include "desktop/Handset.h"
#include "engine/Scope.h"
#include "support/PhoneOptions.h"
#include "support/phone/RecordedServices.h"

namespace ivel::test {

class TestPhone;

/// What a test phone has for the length of one run: the handset with the game in it, and the services that face it.
class Session : platform::Keyboard, platform::Identity
{
public:
    /// Starts the game, with the phone's options as they are now.
    Session(TestPhone& phone, const std::string& serverUrl);
    ~Session() override;

    std::vector<std::string> urls;
    bool awake = false;
    bool keyboardUp = false;

    desktop::Handset handset;
    RecordedExtensions extensions;

private:
    void beginEdit(const platform::EditArea& /*area*/) override { keyboardUp = true; }
    void endEdit() override { keyboardUp = false; }

    platform::Locale locale() const override;
    std::string deviceId() const override;
    platform::Handle askAdvertisingId(std::function<void(const std::string&)> onAnswer) override;

    const PhoneOptions _options;
    NativeLog& _log;
    RecordedAlerts _alerts{handset.standIns(), _log};
    RecordedPhotos _photos{handset.standIns(), _log};
    RecordedDisplayAds _displayAds{handset.standIns().networks().displayAds, _log};
    RecordedVideoAds _videoAds{handset.standIns().networks().videoAds, _log};
    RecordedAnalytics _analytics{handset.standIns().networks().analytics, _log};
    RecordedAdpopcorn _adpopcorn{handset.standIns().networks().adpopcorn, _log};
    RecordedNas _nas{handset.standIns().networks().nas, _log};
    platform::Handle _urlListener;
    platform::Phone _services;
    Scope _listening;
};

} // namespace ivel::test
