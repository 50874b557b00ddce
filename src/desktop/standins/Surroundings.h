#pragma once

#include "desktop/standins/OtherApps.h"
#include "desktop/standins/PanelLayer.h"
#include "desktop/standins/Toasts.h"
#include "desktop/system/Outbox.h"
#include "platform/Clock.h"
#include "platform/Storage.h"

namespace ivel::desktop {

/// What all stand-ins share.
struct Surroundings
{
    platform::Clock& clock;
    platform::Storage& storage;
    Outbox outbox;
    PanelLayer panels;
    Toasts toasts{panels};
    OtherApps apps{storage};
    /// The player has come back from a panel that stands for another application.
    platform::Broadcast<> returned;
};

} // namespace ivel::desktop
