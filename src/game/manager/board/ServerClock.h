#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace ivel {

/// The contest server's time, carried forward on the run's own clock so that setting the phone's date changes nothing.
/// Until the server has told its time, the phone's own clock stands in.
class ServerClock
{
public:
    void setSvrTime(std::int64_t epochSeconds);
    std::int64_t getSvrTime() const;

    /// The time left until the contest's day ends at 01:00 in the phone's time zone, as the board words it.
    std::string getRankLimitTime() const;
    static std::string getLimitTimeTxt(int seconds);

private:
    std::optional<std::chrono::seconds> _serverTime;
    std::chrono::milliseconds _uptimeThen{0};
};

} // namespace ivel
