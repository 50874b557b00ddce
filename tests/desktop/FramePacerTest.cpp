/*
 * Feeds a pacer made-up refresh times and adds up the game ticks it hands out for each.
 */
#include "desktop/system/FramePacer.h"

#include <gtest/gtest.h>

namespace ivel::desktop {
namespace {

TEST(FramePacer, TicksSixtyTimesASecondOnAnyMonitor)
{
    for (const int rate : {30, 50, 60, 75, 144}) {
        FramePacer pacer;
        int ticks = 0;
        for (int refresh = 1; refresh <= rate * 10; ++refresh)
            ticks += pacer.take(FramePacer::Time(std::chrono::nanoseconds(1s) * refresh / rate));
        // Ten seconds hold 600 ticks, and one more falls at time zero, whether a refresh brings
        // two ticks or often none.
        EXPECT_EQ(ticks, 601) << rate << " Hz";
    }
}

TEST(FramePacer, JitterDropsNoFrameAndAStallIsNotMadeUpFor)
{
    FramePacer pacer;
    for (int refresh = 0; refresh < 100; ++refresh)
        ASSERT_EQ(pacer.take(FramePacer::Time(FramePacer::TICK * refresh + (refresh % 2 ? -2ms : 2ms))), 1);

    // The hour's remaining ticks are dropped, or the next take would return more than 1.
    EXPECT_EQ(pacer.take(FramePacer::Time(1h)), FramePacer::MAX_CATCH_UP);
    EXPECT_EQ(pacer.take(FramePacer::Time(1h + FramePacer::TICK)), 1);
}

} // namespace
} // namespace ivel::desktop
