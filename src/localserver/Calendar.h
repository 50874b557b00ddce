// The contest's days. One runs from 01:00 to 01:00 local time, the deadline that the game's board counts down to.
#pragma once

#include <cstdint>
#include <string>

namespace ivel::server {

/// The time of a request, read once so that all its steps agree on the day.
struct Moment
{
    std::int64_t seconds; ///< Since the epoch.
    std::int64_t day;     ///< Consecutive contest days have consecutive numbers.

    static Moment at(std::int64_t seconds);
};

/// Local time as "2025-03-14 09:26:53".
std::string dateText(std::int64_t seconds);

} // namespace ivel::server
