/*
 * Measures the processor's share of a frame for 2,000 sprites that turn on every tick. One tick
 * and render run before the loop, and the loop then ticks and records without rendering, adding up
 * what each pass allocates.
 */
#include "Allocations.h"
#include "engine/display/Image.h"
#include "support/BareEngine.h"

#include <benchmark/benchmark.h>

namespace ivel::test {
namespace {

/// A frame of 2,000 turning sprites of one atlas, up to the point where GL would be called.
void RotatingSprites(benchmark::State& state)
{
    constexpr int COUNT = 2000;
    constexpr int SIDE = 32;
    BareEngine phone;
    const Texture atlas = Texture::fromBitmap(Bitmap(4 * SIDE, SIDE, Pixel::of(0xEB549A)));
    for (int i = 0; i < COUNT; ++i) {
        // Spreads the sprites the same way in each run: sprite 30 lands at 1110 % 800 = 310 and
        // 1590 % 480 = 150.
        const Point place{static_cast<float>(i * 37 % 800), static_cast<float>(i * 53 % 480)};
        // Four regions side by side share the atlas; sprite 6 takes the one starting at x = 64.
        const Texture region = atlas.region({}, {i % 4 * SIDE, 0, SIDE, SIDE}, {0, 0, SIDE, SIDE}, 1);
        phone.stage.addAt<Image>(place, region)->centrePivot();
    }
    phone.stage.onFrame(phone.scope, [&] {
        for (const auto& sprite : phone.stage.children())
            sprite->setRotation(std::fmod(sprite->rotation() + 0.05f, 6.2832f));
    });
    phone.engine.tick();
    phone.engine.render();
    state.counters["draw calls"] = phone.engine.renderer().drawCalls();

    std::size_t allocated = 0;
    for ([[maybe_unused]] auto frame : state) {
        const std::size_t before = allocationsSoFar();
        phone.engine.tick();
        benchmark::DoNotOptimize(phone.engine.record());
        allocated += allocationsSoFar() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocated);
}
BENCHMARK(RotatingSprites)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ivel::test
