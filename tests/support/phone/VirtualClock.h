#pragma once

#include "platform/Clock.h"

#include <atomic>
#include <vector>

namespace ivel::test {

/// The time of a test. It passes only when the test lets it, and may be read from the server's threads.
class VirtualClock : public platform::Clock
{
public:
    /// Fine enough for a sixtieth of a second and for a millisecond, so that no rounding builds up.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 3000>>;

    VirtualClock(std::chrono::seconds epochTime, std::chrono::seconds utcOffset)
        : _epochAtStart(epochTime), _utcOffset(utcOffset)
    {}

    void advance(Ticks time) { _elapsed += time.count(); }

    /// From `from` on, the time zone adds `utcOffset` to UTC: the days on which the clocks change.
    struct ClockChange
    {
        std::chrono::seconds from;
        std::chrono::seconds utcOffset;
    };

    /// A time zone that changes its clocks, in order of the changes. It is read on the game's thread only.
    void setZone(std::chrono::seconds utcOffset, std::vector<ClockChange> changes)
    {
        _utcOffset = utcOffset;
        _changes = std::move(changes);
    }

    /// A new run counts its uptime from zero, while the date goes on.
    void restartUptime() { _runStart = elapsed(); }

    std::chrono::milliseconds uptime() const override { return toMilliseconds(elapsed() - _runStart); }
    std::chrono::milliseconds epochTime() const override { return _epochAtStart + toMilliseconds(elapsed()); }
    std::chrono::seconds utcOffset(std::chrono::seconds epochTime) const override
    {
        std::chrono::seconds offset = _utcOffset;
        for (const ClockChange& change : _changes) {
            if (epochTime >= change.from)
                offset = change.utcOffset;
        }
        return offset;
    }

private:
    static std::chrono::milliseconds toMilliseconds(Ticks time) { return floor<std::chrono::milliseconds>(time); }
    Ticks elapsed() const { return Ticks(_elapsed); }

    std::chrono::seconds _epochAtStart;
    std::chrono::seconds _utcOffset;
    std::vector<ClockChange> _changes;
    std::atomic<Ticks::rep> _elapsed = 0;
    Ticks _runStart{};
};

} // namespace ivel::test
