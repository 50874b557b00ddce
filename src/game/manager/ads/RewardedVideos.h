#pragma once

#include "engine/Scope.h"

#include <optional>
#include <vector>

namespace ivel {

/// Videos that pay free stars when they are watched to the end. Two networks take turns, as often as their weights
/// say, and each reward holds the offer back for a minute of the server's time, across restarts too.
class RewardedVideos
{
public:
    void start();

    void setWeights(int admob, int unity);
    /// Fills the bag of turns. Nothing plays before this has been done once.
    void drawOrder();

    /// Whether any network has a video, whatever its weight.
    bool hasVideo() const { return hasAdmobVideo() || hasUnityVideo(); }
    static bool hasAdmobVideo();
    /// Does nothing when no network with a weight has a video.
    void show();

    static bool isCooledDown();
    static void startCoolDown();

private:
    enum class Network
    {
        Admob,
        Unity
    };

    static bool hasUnityVideo();
    static void pay();

    bool play(Network network);
    void listenOnAndroid();
    void listenOnIos();
    void settle();
    void resumeSound();

    int _admobWeight = 0;
    int _unityWeight = 1;
    std::optional<std::vector<Network>> _bag;
    /// The video on show has earned its reward.
    bool _finished = false;
    Scope _scope;
};

} // namespace ivel
