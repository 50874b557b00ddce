#pragma once

#include "platform/Phone.h"
#include "support/phone/NativeLog.h"

#include <set>

// Each class here stands between the game and a stand-in of the desktop: it writes the call into the NativeLog and
// passes it on, unless the test has dictated the answer. The stand-in's events pass back through it, and a test may
// emit the same events itself.

namespace ivel::test {

template <typename Service>
class Recorded : public Service
{
public:
    Recorded(Service& standIn, NativeLog& log) : _standIn(standIn), _log(log) {}

protected:
    template <typename Result, typename... Texts>
    Result pass(std::string_view name, Result (Service::*method)(Texts...), Texts... texts)
    {
        const auto dictated = _log.note(name, {std::string(texts)...});
        if (!dictated)
            return (_standIn.*method)(texts...);
        if constexpr (!std::is_void_v<Result>)
            return platform::valueOr<Result>(*dictated);
    }

    platform::Handle relay(platform::Broadcast<> Service::*event)
    {
        return (_standIn.*event).listen([this, event] { (this->*event).emit(); });
    }

    Service& _standIn;
    NativeLog& _log;
};

class RecordedDisplayAds : public Recorded<platform::DisplayAds>
{
public:
    using Recorded::Recorded;

    void setUnits(std::string_view bannerId, std::string_view interstitialId) override
    {
        pass("displayAds.setUnits", &DisplayAds::setUnits, bannerId, interstitialId);
    }
    void showBanner() override { pass("displayAds.showBanner", &DisplayAds::showBanner); }
    void hideBanner() override { pass("displayAds.hideBanner", &DisplayAds::hideBanner); }
    void loadInterstitial() override { pass("displayAds.loadInterstitial", &DisplayAds::loadInterstitial); }
    void showInterstitial() override { pass("displayAds.showInterstitial", &DisplayAds::showInterstitial); }
    bool isInterstitialReady() override
    {
        return pass("displayAds.isInterstitialReady", &DisplayAds::isInterstitialReady);
    }

private:
    platform::Handle _failed = relay(&DisplayAds::interstitialFailed);
    platform::Handle _dismissed = relay(&DisplayAds::interstitialDismissed);
};

class RecordedVideoAds : public Recorded<platform::VideoAds>
{
public:
    using Recorded::Recorded;

    void setGameId(std::string_view gameId) override { pass("videoAds.setGameId", &VideoAds::setGameId, gameId); }
    bool isReady() override { return pass("videoAds.isReady", &VideoAds::isReady); }
    void showRewarded() override { pass("videoAds.showRewarded", &VideoAds::showRewarded); }

private:
    platform::Handle _completed = relay(&VideoAds::completed);
    platform::Handle _closed = relay(&VideoAds::closed);
};

class RecordedAnalytics : public Recorded<platform::Analytics>
{
public:
    using Recorded::Recorded;

    void startApplication() override { pass("analytics.startApplication", &Analytics::startApplication); }
    void startSession() override { pass("analytics.startSession", &Analytics::startSession); }
    void endSession() override { pass("analytics.endSession", &Analytics::endSession); }
    void setUserId(std::string_view userId) override { pass("analytics.setUserId", &Analytics::setUserId, userId); }
};

class RecordedAdpopcorn : public Recorded<platform::AdpopcornWall>
{
public:
    using Recorded::Recorded;

    void open() override { pass("adpopcorn.open", &AdpopcornWall::open); }
};

class RecordedNas : public Recorded<platform::NasWall>
{
public:
    using Recorded::Recorded;

    void setUp(bool testMode) override;
    void open(std::string_view userData) override { pass("nas.open", &NasWall::open, userData); }
};

/// "alerts.show" has the title, the message and the list of labels.
class RecordedAlerts : public Recorded<platform::Alerts>
{
public:
    using Recorded::Recorded;

    platform::Handle show(platform::Alert alert, std::function<void(std::size_t)> onButton) override;
};

/// "photos.saveToAlbum" has the picture's bytes as a text; "photos.openShareSheet" the service, the message, the
/// picture and the link.
class RecordedPhotos : public Recorded<platform::Photos>
{
public:
    using Recorded::Recorded;

    platform::Handle saveToAlbum(platform::ByteView jpeg, std::function<void()> onSaved) override;
    void openShareSheet(const platform::SharedPost& post) override;
};

/// Every extension is present unless it is named as missing; one that the desktop has no stand-in for answers nothing.
class RecordedExtensions : public Recorded<platform::Extensions>
{
public:
    RecordedExtensions(Extensions& standIn, NativeLog& log, std::set<std::string> missing)
        : Recorded(standIn, log), _missing(std::move(missing))
    {}

    std::unique_ptr<platform::ExtensionContext> createContext(std::string_view extensionId) override;

    /// Raises a status event in the contexts of one extension.
    void sendStatus(const std::string& extensionId, const std::string& code, const std::string& level = {});

private:
    using Status = platform::Broadcast<const std::string&, const std::string&>;
    class Context;

    std::set<std::string> _missing;
    std::map<std::string, Status> _sentByTest;
};

} // namespace ivel::test
