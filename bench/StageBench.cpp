#include "engine/Engine.h"
#include "support/TestPhone.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

namespace ivel::test {
namespace {

constexpr PixelSize FULL_HD{1920, 1080};
/// Within the twenty seconds of dancing.
constexpr int SHOW_FRAMES = 1100;

void startShow(TestPhone& phone)
{
    phone.goToHub();
    phone.tap("stageBtn");
    phone.settle();
    phone.tap("friendBtn");
    phone.waitUntil([&] { return phone.shows("stageNameBg") && phone.canTap("backBtn"); });
    // The stand-in banner is the phone's drawing, not the show's.
    phone.engine().systemLayer().setVisible(false);
    phone.engine().render();
}

Seconds timeOfDrawing(Renderer& renderer, const std::function<std::span<const Batch>()>& record)
{
    const auto start = std::chrono::steady_clock::now();
    renderer.drawToScreen(record(), FULL_HD, Pixel::of(WHITE));
    glFinish();
    return std::chrono::steady_clock::now() - start;
}

/// A frame of a show with all its particles, up to the point where GL would be called.
void ShowFrame(benchmark::State& state)
{
    TestPhone phone;
    startShow(phone);
    std::size_t mostBatches = 0;
    for ([[maybe_unused]] auto frame : state) {
        phone.engine().tick();
        mostBatches = std::max(mostBatches, phone.engine().record().size());
    }
    state.counters["most draw calls"] = static_cast<double>(mostBatches);
}
BENCHMARK(ShowFrame)->Iterations(SHOW_FRAMES)->Unit(benchmark::kMillisecond);

/// The whole frame at 1920 x 1080, beside three full-screen textured layers on the same driver.
void ShowFrameAtFullHd(benchmark::State& state)
{
    TestPhone phone({.screen = FULL_HD});
    startShow(phone);
    Engine& engine = phone.engine();

    Painter layers;
    const Texture layer = Texture::fromBitmap(Bitmap(FULL_HD.width, FULL_HD.height, Pixel::of(0xEB549A, 0.5f)));
    for (int i = 0; i < 3; ++i)
        layers.paint(PaintState::onto(FULL_HD), layer);
    timeOfDrawing(engine.renderer(), [&] { return layers.batches(); });

    Seconds show{};
    Seconds reference{};
    for ([[maybe_unused]] auto frame : state) {
        phone.frames(10);
        const Seconds time = timeOfDrawing(engine.renderer(), [&] {
            engine.tick();
            return engine.record();
        });
        state.SetIterationTime(time.count());
        show += time;
        reference += timeOfDrawing(engine.renderer(), [&] { return layers.batches(); });
    }
    state.counters["times three layers"] = show / reference;
}
BENCHMARK(ShowFrameAtFullHd)->Iterations(SHOW_FRAMES / 11)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ivel::test
