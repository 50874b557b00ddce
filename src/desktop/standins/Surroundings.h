#pragma once

#include "desktop/standins/PanelLayer.h"
#include "desktop/standins/Toasts.h"
#include "desktop/system/Outbox.h"
#include "platform/Clock.h"
#include "platform/Storage.h"

#include <set>
#include <string>

namespace ivel::desktop {

/// The other applications on the phone, by their ids. They exist in name only.
struct OtherApps
{
    std::set<std::string> installed;
    std::set<std::string> running;
};

/// What all stand-ins share.
struct Surroundings
{
    platform::Clock& clock;
    platform::Storage& storage;
    Outbox outbox;
    PanelLayer panels;
    Toasts toasts{panels};
    OtherApps apps;
};

} // namespace ivel::desktop
