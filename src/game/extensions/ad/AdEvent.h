#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ivel {

/// A status report of the ad extension. Its type is the report's code; AdORUANE.cpp lists them all, and those that the
/// game acts on are named here.
struct AdEvent
{
    static constexpr std::string_view INIT_FAIL = "INIT_FAIL";
    static constexpr std::string_view INTERSTITIAL_CACHE_FAIL = "INTERSTITIAL_CACHE_FAIL";
    static constexpr std::string_view INTERSTITIAL_CLOSED = "INTERSTITIAL_CLOSED";
    static constexpr std::string_view VIDEO_ON_REWARDED = "VIDEO_ON_REWARDED";
    static constexpr std::string_view VIDEO_AD_CLOSED = "VIDEO_AD_CLOSED";

    std::string_view type;
    /// The report's level text, for the codes that have one.
    std::optional<std::string> _data;
};

} // namespace ivel
