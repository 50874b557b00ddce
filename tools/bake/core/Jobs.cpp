/*
 * Runs numbered jobs on the calling thread and on helper threads that claim indexes from a shared
 * counter. Simultaneous and nested loops take their helpers from one count of idle cores, so they
 * do not crowd the processor. Failures are kept until the helpers have ended.
 */
#include "bake/core/Jobs.h"

#include <ostream>
#include <thread>

namespace ivel::bake {

namespace {

constexpr std::chrono::seconds REPORT_INTERVAL{2};

} // namespace

Jobs::Jobs(std::ostream* progress)
    : _idleCores(static_cast<int>(std::thread::hardware_concurrency()) - 1), _progress(progress)
{}

void Jobs::run(std::string_view label, std::size_t count, const std::function<void(std::size_t)>& job)
{
    std::atomic<std::size_t> next = 0;
    std::atomic<std::size_t> done = 0;
    std::vector<std::exception_ptr> failures(count);

    const auto runNext = [&] {
        const std::size_t index = next++;
        if (index >= count)
            return false;
        try {
            job(index);
            report(label, ++done, count);
        } catch (...) {
            // Indexes are handed out in rising order, so those below a failed one have begun
            // already and end before the failures are looked through.
            failures[index] = std::current_exception();
            next = count;
        }
        return true;
    };
    const auto help = [&] {
        while (runNext()) {
        }
        ++_idleCores;
    };

    std::vector<std::jthread> helpers;
    do {
        // With a count of 4 and nothing begun, up to three helpers start and this thread takes a
        // job itself. Asked again before each job of its own, so that cores freed meanwhile are
        // used.
        while (next + helpers.size() + 1 < count && takeIdleCore())
            helpers.emplace_back(help);
    } while (runNext());

    // While this thread only waits, its core is free for the helpers' own loops.
    ++_idleCores;
    helpers.clear();
    --_idleCores;

    for (const auto& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

bool Jobs::takeIdleCore()
{
    // Taking first and looking afterwards keeps two threads from both getting the last core.
    if (_idleCores-- > 0)
        return true;
    ++_idleCores;
    return false;
}

void Jobs::report(std::string_view label, std::size_t done, std::size_t count)
{
    const std::scoped_lock lock(_progressMutex);
    const auto now = std::chrono::steady_clock::now();
    if (!_progress || now - _lastReport < REPORT_INTERVAL)
        return;
    _lastReport = now;
    *_progress << "  " << label << ": " << done << " of " << count << std::endl;
}

} // namespace ivel::bake
