/*
 * Passes ad requests to the native extension and hands its later reports to listeners chosen by
 * type. A report enters through onStatus, is matched against the table of known codes, and goes
 * out on one shared signal, where each listener's closure filters for its own type. Because init
 * can report a failure before it returns, a listener for INIT_FAIL has to be added first.
 */
#include "game/extensions/ad/AdORUANE.h"

#include <algorithm>
#include <array>

namespace ivel {

namespace {

struct StatusCode
{
    std::string_view code;
    // Decides whether the level text reaches the listeners: BANNER_OPENED with the level "x"
    // carries "x", while BANNER_CLOSED with the same level carries nothing.
    bool withLevel = false;
};

constexpr auto STATUS_CODES = std::to_array<StatusCode>({
    {"INIT_OK"},
    {AdEvent::INIT_FAIL, true},
    {"BANNER_SHOW_OK"},
    {"BANNER_SHOW_FAIL", true},
    {"BANNER_LEFT_APP"},
    {"BANNER_OPENED", true},
    {"BANNER_CLOSED"},
    {"MEDIUM_SHOW_OK"},
    {"MEDIUM_SHOW_FAIL", true},
    {"MEDIUM_LEFT_APP"},
    {"MEDIUM_OPENED", true},
    {"MEDIUM_CLOSED"},
    {"INTERSTITIAL_SHOW_OK"},
    {"INTERSTITIAL_SHOW_FAIL", true},
    {"INTERSTITIAL_LEFT_APP"},
    {"INTERSTITIAL_CACHE_OK"},
    {AdEvent::INTERSTITIAL_CACHE_FAIL, true},
    {"INTERSTITIAL_OPENED"},
    {AdEvent::INTERSTITIAL_CLOSED},
    {"VIDEO_INIT_FAIL"},
    {"VIDEO_LOAD_FAIL"},
    {"VIDEO_SHOW_FAIL"},
    {"VIDEO_ISLOAD_FAIL"},
    {AdEvent::VIDEO_ON_REWARDED},
    {AdEvent::VIDEO_AD_CLOSED},
    {"VIDEO_AD_FAILED_TO_LOAD"},
    {"VIDEO_AD_LEFT_APP"},
    {"VIDEO_AD_LOADED"},
    {"VIDEO_AD_OPENED"},
    {"VIDEO_STARTED"},
});

constexpr const char* NO_NATIVE_HALF = "The Android extension does not work on a desktop computer.";
constexpr const char* NOT_PACKAGED = "The extension was not properly added to the application package.";

platform::NativeValue textOrNothing(const std::optional<std::string>& text)
{
    return text ? platform::NativeValue(*text) : platform::NativeValue();
}

} // namespace

void AdORUANE::addEventListener(Scope& scope, std::string_view type, std::function<void(const AdEvent&)> listener)
{
    // The closure owns a copy of the type, since the caller's view may be gone by the time a
    // report arrives.
    _events.connect(scope, [type = std::string(type), listener = std::move(listener)](const AdEvent& event) {
        if (event.type == type)
            listener(event);
    });
}

void AdORUANE::init(const std::string& appID)
{
    // Without a context, call would quietly answer an empty string, so the failure has to be
    // announced here.
    if (!hasContext()) {
        _events.emit({AdEvent::INIT_FAIL, NOT_PACKAGED});
        return;
    }
    try {
        call("init", {appID});
    } catch (const std::exception&) {
        _events.emit({AdEvent::INIT_FAIL, NO_NATIVE_HALF});
    }
}

void AdORUANE::show(const std::string& adID, int size, int halign, int valign, const TestDevice& testDevice)
{
    call("show", {adID, size, halign, valign, textOrNothing(testDevice)});
}

void AdORUANE::initMedium(const std::string& adID, int size, int halign, int valign, const TestDevice& testDevice)
{
    try {
        call("initMedium", {adID, size, halign, valign, textOrNothing(testDevice)});
    } catch (const std::exception& error) {
        trace(error.what());
    }
}

void AdORUANE::cacheInterstitial(const std::string& adID, const TestDevice& testDevice)
{
    call("cacheInterstitial", {adID, textOrNothing(testDevice)});
}

void AdORUANE::dispose()
{
    // The native function is reached through the context, so it is called before that is dropped;
    // later calls answer defaults.
    call("dispose");
    disposeContext();
}

void AdORUANE::onStatus(const std::string& code, const std::string& level)
{
    const auto known = std::ranges::find(STATUS_CODES, code, &StatusCode::code);
    // The type in the event points into the static table, so it stays valid after the report's
    // string is gone.
    if (known != STATUS_CODES.end())
        _events.emit({known->code, known->withLevel ? std::optional(level) : std::nullopt});
}

} // namespace ivel
