#pragma once

#include <chrono>

namespace ivel::platform {

/// The phone's time. Delays inside the game count frames instead; this is for dates and for the server's clock.
class Clock
{
public:
    virtual ~Clock() = default;

    /// Time since the start of the run. It never jumps, and goes on while the application is inactive.
    virtual std::chrono::milliseconds uptime() const = 0;

    /// Time since 1970-01-01 00:00 UTC, as the phone believes it.
    virtual std::chrono::milliseconds epochTime() const = 0;

    /// What the phone's time zone adds to UTC at the given epoch time.
    virtual std::chrono::seconds utcOffset(std::chrono::seconds epochTime) const = 0;
};

} // namespace ivel::platform
