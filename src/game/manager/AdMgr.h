#pragma once

#include "game/manager/OfferwallMgr.h"
#include "game/net/Replies.h"

namespace ivel {

class Game;
class Sprite;

/// Banner, interstitials, rewarded videos, cross-promotion and the ad-free state.
// UNFINISHED
class AdMgr : public Singleton<AdMgr>
{
public:
    static constexpr int VERSION = 3;
    /// Stands for the server's first interstitial probability.
    static constexpr double SERVER_PROB = -1;

    void preLoad() { OfferwallMgr::getInstance().init(); }
    void init(const VersionResult& /*result*/, Game& /*game*/) {}
    bool havePreload() const { return true; }

    /// Answers whether an interstitial is shown.
    bool showFullBanner(double /*probability*/ = SERVER_PROB) { return false; }
    double full_banner_prob2() const { return 0; }
    void visibleAd(bool /*visible*/) {}
    void showExit() {}

    bool hasVideoAd() const { return false; }
    bool chkVideoDelay() const { return true; }
    void showVideoAd(std::string_view /*callType*/) {}

    void setAdfree(bool adfree) { _adfree = adfree; }
    bool getAdFreeFlag() const { return _adfree; }
    void setAdfreeBtn(Sprite& /*holder*/) {}
    void isAdoru() {}
    void activeAdOru() {}

private:
    bool _adfree = false;
};

} // namespace ivel
