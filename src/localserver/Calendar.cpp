#include "localserver/Calendar.h"

#include <array>
#include <chrono>
#include <ctime>

namespace ivel::server {
namespace {

constexpr int TURNING_HOUR = 1;
constexpr int TM_BASE_YEAR = 1900;

std::tm localTime(std::time_t seconds)
{
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

} // namespace

Moment Moment::at(std::int64_t seconds)
{
    // Counted from the wall clock's date, so that the turn stays at 01:00 across daylight saving.
    const std::tm local = localTime(seconds);
    const std::chrono::sys_days date =
        std::chrono::year(local.tm_year + TM_BASE_YEAR) / (local.tm_mon + 1) / local.tm_mday;
    const std::int64_t day = date.time_since_epoch().count();
    return {seconds, local.tm_hour < TURNING_HOUR ? day - 1 : day};
}

std::string dateText(std::int64_t seconds)
{
    const std::tm local = localTime(seconds);
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%F %T", &local)};
}

} // namespace ivel::server
