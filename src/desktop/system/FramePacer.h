#pragma once

#include "engine/time/Time.h"

namespace ivel::desktop {

/// Turns real time into ticks of exactly a sixtieth of a second, whatever the monitor's rate: stars, lists and
/// lights count frames.
class FramePacer
{
public:
    using Time = std::chrono::steady_clock::time_point;

    static constexpr std::chrono::nanoseconds TICK{1'000'000'000 / FRAME_RATE};

    /// After a stall the game slows down for a moment rather than rushing through all that it missed.
    static constexpr int MAX_CATCH_UP = 6;

    /// Forgets the time that has passed; the next tick is due at once.
    void restart(Time now) { _next = now; }

    /// The number of ticks to run now.
    int take(Time now);

    Time nextTick() const { return _next - EARLY; }

private:
    /// A 60 Hz monitor wakes the loop a little before or after each tick. Without some grace, that jitter would
    /// show as frames with no tick and frames with two.
    static constexpr std::chrono::nanoseconds EARLY = TICK / 4;

    Time _next;
};

} // namespace ivel::desktop
