#pragma once

#include "game/Singleton.h"
#include "game/manager/ads/DisplayAds.h"
#include "game/manager/ads/Offers.h"
#include "game/manager/ads/RewardedVideos.h"

#include <string_view>

namespace ivel {

/// The one object through which the game meets ads. It decides whether an ad may run at all; the three collaborators
/// in ads/ run the display ads, the rewarded videos, and the offers that lead to the ad-free state.
class AdMgr : public Singleton<AdMgr>
{
public:
    /// Sent with every report on an offer.
    static constexpr int VERSION = 3;
    /// Stands for the server's first interstitial probability.
    static constexpr double SERVER_PROB = -1;

    /// Starts the extensions, once, at start-up.
    void preLoad();
    /// Takes the settings of the version check's reply.
    void init(const VersionResult& result);
    /// Whether the ads that the title waits for have been loaded.
    bool havePreload() const;

    /// With the given probability shows an interstitial, if one is loaded. Answers whether it did.
    bool showFullBanner(double probability = SERVER_PROB);
    double full_banner_prob2() const { return _full_banner_prob2; }
    /// The banner at the bottom.
    void visibleAd(bool visible);
    /// The exit popup's rectangle.
    void showMediumAd(bool visible);
    /// Opens the exit popup, or closes it when it is open.
    void showExit();

    bool hasVideoAd() const;
    /// True when the last reward's cool-down has passed.
    bool chkVideoDelay() const { return RewardedVideos::isCooledDown(); }
    void saveVideoDelay() { RewardedVideos::startCoolDown(); }
    /// Plays a video if one is ready. The cool-down is the caller's to mind.
    void showVideoAd(std::string_view /*callType*/) { _videos.show(); }

    /// The ad-free state stops the interstitials, and nothing else, until the run ends.
    void setAdfree(bool adfree) { _offers.setAdFree(adfree); }
    bool getAdFreeFlag() const { return _offers.isAdFree(); }
    /// Grants the ad-free state with a burst at a point of the holder, sounds and a toast.
    void remAdfreeBtn(bool on, Point point = {});

    /// Builds the event button and the offers' popups in the holder.
    void setAdfreeBtn(Sprite& holder) { _offers.build(holder); }
    void removeAdFreeBtn() { _offers.hideButton(); }
    /// For a screen or popup with controls in the event button's corner: the button stands at `place` of the stage,
    /// drawn at `scale`, or out of sight with its offer standing, until `scope` is next cleared.
    void moveAdfreeBtn(Point place, Scope& scope, float scale = 1) { _offers.moveButton(place, scope, scale); }
    void tuckAdfreeBtn(Scope& scope) { _offers.tuckButton(scope); }
    /// For a popup in the middle of the stage: while the button's place lies on `area` of the stage, the button stands
    /// in its corner, until `scope` is next cleared.
    void keepAdfreeBtnOff(const Rect& area, Scope& scope) { _offers.keepButtonOff(area, scope); }
    /// Chooses this run's offer, on the first call that may.
    void isAdoru();
    /// Settles the rewards that waited for the player's return.
    void activeAdOru() { _offers.settle(); }

private:
    double _full_banner_prob = 0.5;
    double _full_banner_prob2 = 0.5;
    DisplayAds _display;
    RewardedVideos _videos;
    Offers _offers;
};

} // namespace ivel
