#pragma once

#include <string>
#include <string_view>

namespace ivel {

/// A status report of the offerwall extension. Its type is the report's code.
struct TNKANEEvent
{
    /// The wrapper never dispatches these two.
    static constexpr std::string_view QUERY_POINT = "queryPoint";
    static constexpr std::string_view WITHDRAW_POINT = "withdrawPoint";

    static constexpr std::string_view DAV_FAIL_NO_AD = "davFailNoAd";
    static constexpr std::string_view DAV_FAIL_NO_IMAGE = "davFailNoImage";
    static constexpr std::string_view DAV_FAIL_TIMEOUT = "davFailTimeout";
    static constexpr std::string_view DAV_FAIL_CANCELED = "davFailCanceled";
    static constexpr std::string_view DAV_FAIL_SYSTEM = "davFailSystem";
    static constexpr std::string_view DAV_FULL_ONCLOSE = "davOnClose";
    static constexpr std::string_view DAV_FULL_ONLOAD = "davFullOnLoad";
    static constexpr std::string_view DAV_VIDEO_ONLOAD = "davVideoOnLoad";
    static constexpr std::string_view DAV_VIDEO_COMPLETED = "davVideoCompleted";
    static constexpr std::string_view DAV_VIDEO_ONCLOSE = "davVideoOnClose";

    std::string_view type;
    std::string data;
};

} // namespace ivel
