#include "support/Dolls.h"

#include <benchmark/benchmark.h>

namespace ivel::test {
namespace {

/// A frame of three dressed, dancing dolls, up to where GL is called. The budget is 0.3 ms and one batch.
void threeDancingDolls(benchmark::State& state)
{
    Dolls dolls;
    dolls.chars.init(false, false, CharSp::CHAR_MODE_DANCE);
    for (int i = 0; i < CHAR_NUM; ++i)
        dolls.chars.getIdxChar(i)->wear(Outfit::random(Run::phone().chance));
    dolls.chars.changeDanceAll(0);

    std::size_t batches = 0;
    for ([[maybe_unused]] auto _ : state) {
        Run::engine().tick();
        batches = Run::engine().record().size();
    }
    state.counters["batches"] = static_cast<double>(batches);
}
BENCHMARK(threeDancingDolls)->Unit(benchmark::kMillisecond);

/// Loading the characters must fit behind the transition cover: 400 ms. Their atlas is decoded when it is first drawn,
/// so one picture is part of the cost.
void firstGetCharSp(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state) {
        DollHouse house;
        const auto start = std::chrono::steady_clock::now();
        house.stage().addChild(AniMgr::getInstance().getCharSp());
        benchmark::DoNotOptimize(Run::engine().screenshot());
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(firstGetCharSp)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace
} // namespace ivel::test
