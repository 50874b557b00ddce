#include "game/screens/InCartoon.h"
#include "support/TestPhone.h"

#include <benchmark/benchmark.h>

namespace ivel::test {
namespace {

/// The make button's work on a full strip, each panel with a text of its own. The budget is 100 ms.
void captureFourPanels(benchmark::State& state)
{
    TestPhone phone;
    phone.goToHub();
    phone.tap("cartoonBtn");
    phone.settle();
    phone.tap("randomBtn");
    for (int panel = 0; panel < 4; ++panel) {
        phone.tapAt(phone.boundsOf("lowThumbBg", panel).centre());
        phone.tap("caTextBtn");
        phone.type("These are the words of panel " + std::to_string(panel));
    }
    phone.screenshot();

    InCartoon& maker = *phone.find<InCartoon>();
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(maker.capturePanels());
}

BENCHMARK(captureFourPanels)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ivel::test
