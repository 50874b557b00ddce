/*
 * Reads uptime from the steady clock, which setting the system's time does not move, and the time
 * of day from the system's clock.
 */
#include "desktop/system/SystemClock.h"

#include <ctime>

namespace ivel::desktop {

using namespace std::chrono;

milliseconds SystemClock::uptime() const
{
    return duration_cast<milliseconds>(steady_clock::now() - _start);
}

milliseconds SystemClock::epochTime() const
{
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch());
}

seconds SystemClock::utcOffset(seconds epochTime) const
{
    const std::time_t time = epochTime.count();
    std::tm local{};
    // The offset is the one in force at that moment, summer time included; a failed conversion
    // counts as UTC.
    return seconds(::localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

} // namespace ivel::desktop
