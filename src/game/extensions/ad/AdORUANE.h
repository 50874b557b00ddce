#pragma once

#include "engine/Signal.h"
#include "game/extensions/NativeExtension.h"
#include "game/extensions/ad/AdEvent.h"

namespace ivel {

/// The maker's ad extension on Android: a banner, a medium rectangle, interstitials and rewarded videos. Each method
/// calls the native function of its name and answers at once; what happens later arrives as an AdEvent.
class AdORUANE : public ExtensionWrapper<AdORUANE>
{
public:
    using TestDevice = std::optional<std::string>;

    /// The one answer of the two queries that means "loaded".
    static constexpr std::string_view READY = "TRUE";

    AdORUANE() : ExtensionWrapper("AdORUANE") {}

    void addEventListener(Scope& scope, std::string_view type, std::function<void(const AdEvent&)> listener);

    /// Dispatches INIT_FAIL when the extension cannot be reached.
    void init(const std::string& appID);

    void show(const std::string& adID, int size, int halign, int valign, const TestDevice& testDevice = {});
    void hide() { call("hide"); }

    void initMedium(const std::string& adID, int size, int halign, int valign, const TestDevice& testDevice = {});
    void showMedium(int halign, int valign) { call("showMedium", {halign, valign}); }
    void hideMedium() { call("hideMedium"); }

    void cacheInterstitial(const std::string& adID, const TestDevice& testDevice = {});
    void showInterstitial() { call("showInterstitial"); }
    std::string isInterstitial() { return call("isInterstitial"); }

    void initVideo() { call("initVideo"); }
    void loadVideo(const std::string& adID) { call("loadVideo", {adID}); }
    void showVideo() { call("showVideo"); }
    std::string isVideo() { return call("isVideo"); }

    void dispose();

private:
    void onStatus(const std::string& code, const std::string& level) override;

    Signal<const AdEvent&> _events;
};

} // namespace ivel
