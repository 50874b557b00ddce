#include "support/TestPhone.h"

#include <benchmark/benchmark.h>

namespace ivel::test {
namespace {

/// From the launch until the title takes taps. Every frame is drawn, and lasts 1/60 s or as long as its work does.
/// The budget is 1.2 s, of which the splash's fixed times take 0.7 s.
void launchToTitle(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const auto timed = [](const auto& work) {
        const auto start = Clock::now();
        work();
        return Seconds(Clock::now() - start);
    };

    for ([[maybe_unused]] auto iteration : state) {
        std::optional<TestPhone> phone;
        Seconds total = timed([&] { phone.emplace().launch(); });
        while (!phone->canTap("intro0000")) {
            total += std::max(FRAME_TIME, timed([&] {
                                  phone->frames();
                                  phone->screenshot();
                              }));
        }
        state.SetIterationTime(total.count());
    }
}

BENCHMARK(launchToTitle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace ivel::test
