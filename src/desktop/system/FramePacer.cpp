/*
 * Counts the ticks that have fallen due and moves the schedule on by that many, or drops the
 * backlog after a stall.
 */
#include "desktop/system/FramePacer.h"

namespace ivel::desktop {

int FramePacer::take(Time now)
{
    if (now < nextTick())
        return 0;

    const auto due = (now - nextTick()) / TICK + 1;
    if (due > MAX_CATCH_UP) {
        _next = now + TICK;
        return MAX_CATCH_UP;
    }
    // Stepping from the old due time and not from now keeps small delays from adding up.
    _next += due * TICK;
    return static_cast<int>(due);
}

} // namespace ivel::desktop
