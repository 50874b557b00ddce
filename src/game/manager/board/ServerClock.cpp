#include "game/manager/board/ServerClock.h"

#include "game/Run.h"

namespace ivel {
namespace {

namespace chrono = std::chrono;

constexpr chrono::hours DEADLINE_OF_DAY{1};

constexpr Words DAYS_LEFT = {"일 남음", "日 残り", "day left"};
constexpr Words HOURS_LEFT = {"시간 남음", "時間残り", "hour left"};
constexpr Words MINUTES_LEFT = {"분 남음", "分 残り", "min left"};

} // namespace

void ServerClock::setSvrTime(std::int64_t epochSeconds)
{
    _serverTime = chrono::seconds(epochSeconds);
    _uptimeThen = Run::phone().clock.uptime();
}

std::int64_t ServerClock::getSvrTime() const
{
    return (_serverTime + chrono::floor<chrono::seconds>(Run::phone().clock.uptime() - _uptimeThen)).count();
}

std::string ServerClock::getRankLimitTime() const
{
    const platform::Clock& clock = Run::phone().clock;
    const chrono::seconds now(getSvrTime());
    const chrono::seconds offset = clock.utcOffset(now);
    const chrono::seconds localDeadline = chrono::floor<chrono::days>(now + offset) + DEADLINE_OF_DAY;

    // On the day that the clocks change, the deadline has another offset than now.
    chrono::seconds deadline = localDeadline - clock.utcOffset(localDeadline - offset);
    if (deadline < now)
        deadline += chrono::days(1);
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
