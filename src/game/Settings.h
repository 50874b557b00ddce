#pragma once

#include <string>

namespace ivel {

enum class Platform
{
    ANDROID,
    IOS,
    PC
};

/// The ad networks' ids. The defaults are placeholders that only the desktop's stand-ins accept.
struct AdMgrConst
{
    std::string admob_app_id = "sample-app";
    std::string admob_banner_id = "sample-banner";
    std::string admob_full_id = "sample-interstitial";
    std::string admob_exit_id = "sample-exit";
    std::string admob_video_id = "sample-video";
    std::string admob_ios_banner = "sample-ios-banner";
    std::string admob_ios_full = "sample-ios-interstitial";
    std::string unity_ads_id = "sample-video-game";
    std::string unity_ads_id_ios = "sample-ios-video-game";

    /// Switches of the offerwall extension's two services; only "true" is on.
    std::string tarvel_active = "true";
    std::string adzel_active = "true";
};

/// Everything that differs from one build of the game to another. The program fills it from its CMake variables and a
/// test fills it as it likes; the game reads it through Run::settings().
struct Settings
{
    /// Scheme and host of the contest server and of the maker's portal, without a slash at the end.
    /// Where one is empty, the host program starts the local server and puts its address here.
    std::string contestUrl;
    std::string portalUrl;

    Platform PLATFORM = Platform::ANDROID;

    /// The test build: fixed ids, no ads and no toasts.
    bool debug = false;
    bool adFlag = true;
    /// The engine's statistics overlay.
    bool showStat = false;

    /// The version in the application's descriptor: a whole number, or a number with one point.
    std::string versionNumber = "1.44";

    /// The game code and the series code, each a letter and four digits. The series' number picks the level items.
    std::string GAME_ID = "G0001";
    std::string FASHION_ID = "F0001";
    std::string APP_ID = "com.oru.glivel";
    std::string GAME_PUB = "ORU";

    /// What EncDec scrambles with. The servers that credit offerwall rewards must know both.
    std::string scramblerKey = "r7ibb0n4nd1ace5w1rl9tu2tu8x";
    std::string scramblerAlphabet = "Qm3ZaK8tVf1LxRc6HnYw0EjTb5PsGd9UoAk2WyCg7NrIe4BvJpXhMzDlSuFqOi";

    AdMgrConst ads;
};

} // namespace ivel
