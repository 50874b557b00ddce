#pragma once

#include "platform/Clock.h"

namespace ivel::desktop {

/// The desktop's own time and time zone.
class SystemClock : public platform::Clock
{
public:
    std::chrono::milliseconds uptime() const override;
    std::chrono::milliseconds epochTime() const override;
    std::chrono::seconds utcOffset(std::chrono::seconds epochTime) const override;

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

} // namespace ivel::desktop
