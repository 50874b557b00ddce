#include "game/manager/board/ServerClock.h"

#include "game/Run.h"

namespace ivel {
namespace {

namespace chrono = std::chrono;

constexpr chrono::hours DEADLINE_OF_DAY{1};

constexpr Words DAYS_LEFT = {"일 남음", "日 残り", "day left"};
constexpr Words HOURS_LEFT = {"시간 남음", "時間残り", "hour left"};
constexpr Words MINUTES_LEFT = {"분 남음", "分 残り", "min left"};

/// The first moment at which the phone's wall clock reads `wall` (local seconds since the epoch) or later. Where the
/// clocks go back over it, that is the first time it is read; where they go forward over it, the moment they jump.
chrono::seconds firstMomentAt(const platform::Clock& clock, chrono::seconds wall)
{
    // The offsets in force a day either side. They differ only near a change of the clocks.
    const chrono::seconds before = clock.utcOffset(wall - chrono::days(1));
    const chrono::seconds after = clock.utcOffset(wall + chrono::days(1));
    const auto reads = [&](chrono::seconds offset) { return clock.utcOffset(wall - offset) == offset; };
    if (reads(before) || !reads(after))
        return wall - before;
    return wall - after;
}

} // namespace

void ServerClock::setSvrTime(std::int64_t epochSeconds)
{
    _serverTime = chrono::seconds(epochSeconds);
    _uptimeThen = Run::phone().clock.uptime();
}

std::int64_t ServerClock::getSvrTime() const
{
    const platform::Clock& clock = Run::phone().clock;
    if (!_serverTime)
        return chrono::floor<chrono::seconds>(clock.epochTime()).count();
    return (*_serverTime + chrono::floor<chrono::seconds>(clock.uptime() - _uptimeThen)).count();
}

std::string ServerClock::getRankLimitTime() const
{
    const platform::Clock& clock = Run::phone().clock;
    const chrono::seconds now(getSvrTime());
    const chrono::days today = chrono::floor<chrono::days>(now + clock.utcOffset(now));
    chrono::seconds deadline = firstMomentAt(clock, today + DEADLINE_OF_DAY);
    // Tomorrow's 01:00, with tomorrow's offset: a day on which the clocks change is not 24 hours long.
    if (deadline < now)
        deadline = firstMomentAt(clock, today + chrono::days(1) + DEADLINE_OF_DAY);
    return getLimitTimeTxt(static_cast<int>((deadline - now).count()));
}

std::string ServerClock::getLimitTimeTxt(int seconds)
{
    const chrono::seconds left(seconds);
    if (const auto days = chrono::floor<chrono::days>(left).count(); days > 0)
        return std::to_string(days) + DAYS_LEFT.str();
    if (const auto hours = chrono::floor<chrono::hours>(left).count(); hours > 0)
        return std::to_string(hours) + HOURS_LEFT.str();
    return std::to_string(chrono::ceil<chrono::minutes>(left).count()) + MINUTES_LEFT.str();
}

} // namespace ivel
