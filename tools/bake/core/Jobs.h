#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <iosfwd>
#include <mutex>
#include <string_view>
#include <vector>

namespace ivel::bake {

/// Spreads loops over the processor's cores and reports on the long ones. Loops may nest: an inner one takes
/// whichever cores the outer one leaves idle.
class Jobs
{
public:
    /// Without a stream, nothing is reported.
    explicit Jobs(std::ostream* progress = nullptr);

    /// Calls job(0) to job(count - 1). After a failure no more are begun, and the one of the lowest index is thrown.
    void run(std::string_view label, std::size_t count, const std::function<void(std::size_t)>& job);

    /// What the job makes of each item, in the items' order.
    template <class Items, class Job>
    auto map(std::string_view label, const Items& items, const Job& job)
    {
        std::vector<decltype(job(items[0]))> results(std::size(items));
        run(label, results.size(), [&](std::size_t index) { results[index] = job(items[index]); });
        return results;
    }

private:
    bool takeIdleCore();
    void report(std::string_view label, std::size_t done, std::size_t count);

    std::atomic<int> _idleCores;
    std::ostream* _progress;
    std::mutex _progressMutex;
    std::chrono::steady_clock::time_point _lastReport = std::chrono::steady_clock::now();
};

} // namespace ivel::bake
