#pragma once

#include "engine/Signal.h"
#include "game/extensions/NativeExtension.h"
#include "game/extensions/TNKANEEvent.h"

namespace ivel {

/// The maker's offerwall extension on Android: the offerwall, a few questions about the device, and two services.
/// Every call answers at once.
class DavANE : public ExtensionWrapper<DavANE>
{
public:
    static constexpr int VERSION = 2;

    /// What DavIncentiveAd and DavVideoAd can be asked to do.
    static constexpr const char* DAV_PREPARE = "PREPARE";
    static constexpr const char* DAV_SHOW = "SHOW";
    static constexpr const char* DAV_PREPARE_SHOW = "PREPARE_SHOW";
    static constexpr const char* DAV_HAS_AD = "HAS_AD";

    DavANE() : ExtensionWrapper("DavANE") {}

    std::string setCustno(const std::string& custno) { return call("dav_setCustno", {custno}); }
    std::string showAdList(const std::string& title = {}) { return call("dav_showAdList", {title}); }
    std::string DavIncentiveAd(const std::string& type = DAV_PREPARE_SHOW) { return call("dav_incentiveAd", {type}); }
    std::string DavVideoAd(const std::string& type = DAV_HAS_AD) { return call("dav_videoAd", {type}); }

    std::string startadzel() { return call("ad_zel"); }
    std::string startNewTarvel() { return call("new_tarvel"); }
    int getRunningServiceCnt(const std::string& className) { return call<int>("get_running_service_cnt", {className}); }

    std::string isWifi() { return call("is_wifi"); }
    std::string isKeyboard() { return call("is_keyboard"); }
    std::string TestShow();

    Signal<const TNKANEEvent&> events;

private:
    void onStatus(const std::string& code, const std::string& level) override;
};

} // namespace ivel
