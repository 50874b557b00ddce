#pragma once

#include "engine/Scope.h"

namespace ivel {

/// The banner, the interstitials and the exit popup's rectangle, from whichever extension serves the platform.
/// It keeps one interstitial loaded, and takes the banner away while one is on show.
class DisplayAds
{
public:
    void start();

    void showBanner(bool visible);
    void showRectangle(bool visible);

    bool hasInterstitial() const;
    /// Answers false when none is loaded.
    bool showInterstitial();

private:
    void loadInterstitial();
    void onInterstitialClosed();
    void onLoadFailed();

    /// Of the whole run.
    int _loadFailures = 0;
    Scope _scope;
};

} // namespace ivel
