#pragma once

#include "platform/Callback.h"

#include <string_view>

namespace ivel::platform {

/// The application's place on the phone: its lifecycle, and the ways out of it.
class Application
{
public:
    virtual ~Application() = default;

    virtual void keepAwake(bool awake) = 0;

    /// Hands a web address or a store link to the phone, and returns at once. Anything else is ignored.
    virtual void openUrl(std::string_view url) = 0;

    /// Ends the run once the current frame is over.
    virtual void exit() = 0;

    Broadcast<> backKey;

    /// The application starts active; after that the two alternate strictly. No frames tick while it is inactive.
    Broadcast<> deactivated;
    Broadcast<> activated;

    /// The run is about to end, by `exit` or because the window was closed: the last moment to save.
    Broadcast<> closing;
};

} // namespace ivel::platform
