/*
 * Turns the offerwall extension's raw status reports into typed events on the wrapper's signal; a
 * code outside the table is traced and goes no further.
 */
#include "game/extensions/DavANE.h"

#include <algorithm>
#include <array>

namespace ivel {

namespace {

constexpr std::array STATUS_CODES{
    TNKANEEvent::DAV_FAIL_NO_AD,    TNKANEEvent::DAV_FAIL_NO_IMAGE, TNKANEEvent::DAV_FAIL_TIMEOUT,
    TNKANEEvent::DAV_FAIL_CANCELED, TNKANEEvent::DAV_FAIL_SYSTEM,   TNKANEEvent::DAV_FULL_ONCLOSE,
    TNKANEEvent::DAV_FULL_ONLOAD,   TNKANEEvent::DAV_VIDEO_ONLOAD,  TNKANEEvent::DAV_VIDEO_COMPLETED,
    TNKANEEvent::DAV_VIDEO_ONCLOSE,
};

} // namespace

std::string DavANE::TestShow()
{
    trace("test_show!");
    return call("test_show");
}

void DavANE::onStatus(const std::string& code, const std::string& level)
{
    trace("[DavANE] " + code + ": " + level);
    // The event's type is a view, so it is taken from the static table rather than from the
    // report's own string.
    if (const auto known = std::ranges::find(STATUS_CODES, code); known != STATUS_CODES.end())
        events.emit({*known, level});
}

} // namespace ivel
