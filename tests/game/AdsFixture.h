#pragma once

#include "AtTitle.h"

#include "desktop/standins/Surroundings.h"
#include "game/manager/AdMgr.h"

namespace ivel::test {

inline const std::string AD_EXTENSION = "com.oru.AdORUANE";
inline const std::string CAKE_ATELIER = "org.example.ivel.cakeatelier";

inline AdMgr& ads()
{
    return AdMgr::getInstance();
}

/// The portal's full content, without the alert and the interstitials that come by chance.
inline PhoneOptions fullPortal(const Json& patch = Json::object(), Lang lang = Lang::en)
{
    Json content = {{"versionCheck", {{"housealert_prob", 0}, {"full_banner_prob", 0}}}};
    content.merge_patch(patch);
    return {.lang = lang, .portal = "full", .portalPatch = content.dump(), .samples = false};
}

inline PhoneOptions onIos(PhoneOptions options)
{
    options.settings.PLATFORM = Platform::IOS;
    return options;
}

/// Arrives at the hub, and closes nothing of what the arrival brings.
inline void arriveAtHub(TestPhone& phone)
{
    phone.goToTitle();
    phone.tap("intro0000");
    phone.waitUntil([&] { return !phone.shows("intro0000"); });
    phone.wait(2s);
    if (phone.shows("selectStart")) {
        phone.closePopups();
        phone.tap("selectStart");
        phone.wait(2s);
    }
}

inline void closePanel(TestPhone& phone)
{
    phone.tap("sampleClose");
    phone.frames(2);
}

inline bool hasPanel(TestPhone& phone)
{
    return phone.surroundings().panels.hasModal();
}

inline Names toastsOf(TestPhone& phone)
{
    Names toasts;
    for (const NativeCall& call : phone.native().calls("ToastMsg"))
        toasts.push_back(call.text());
    return toasts;
}

} // namespace ivel::test
