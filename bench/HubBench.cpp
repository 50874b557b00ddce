#include "engine/Engine.h"
#include "game/screens/InGame.h"
#include "game/screens/hub/WardrobeTabs.h"
#include "support/TestPhone.h"

#include <benchmark/benchmark.h>

namespace ivel::test {
namespace {

/// From a hub that was left to its first drawn frame, so with the decoding of its atlas. The budget is 200 ms.
void buildHub(benchmark::State& state)
{
    TestPhone phone;
    phone.goToHub();
    InGame& hub = *phone.find<InGame>();
    // The shaders, the dolls' texture and the shared atlases are prepared once in a run.
    phone.engine().render();
    for ([[maybe_unused]] auto iteration : state) {
        hub.disposeTemporarily();
        hub.drawGame();
        hub.initialize();
        phone.engine().render();
    }
}
BENCHMARK(buildHub)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The budgets are 2 ms a change, and 25 draw calls on any tab.
void changeTab(benchmark::State& state)
{
    TestPhone phone;
    phone.goToHub();
    Wardrobe& wardrobe = *phone.find<Wardrobe>();
    for ([[maybe_unused]] auto iteration : state)
        wardrobe.selectCate((wardrobe.nowCate() + 1) % CATE_LEN);

    // The stand-in banner is the phone's drawing, not the hub's.
    phone.engine().systemLayer().setVisible(false);
    int mostCalls = 0;
    for (int tab = 0; tab < CATE_LEN; ++tab) {
        wardrobe.selectCate(tab);
        // Down to the locked items, and their marks.
        for (int page = 0; page < 6; ++page) {
            phone.engine().render();
            mostCalls = std::max(mostCalls, phone.engine().renderer().drawCalls());
            phone.drag({640, 340}, {640, 20}, 0.2s, 0.2s);
        }
    }
    state.counters["draw calls"] = mostCalls;
}
BENCHMARK(changeTab)->Unit(benchmark::kMillisecond)->Iterations(1200);

} // namespace
} // namespace ivel::test
