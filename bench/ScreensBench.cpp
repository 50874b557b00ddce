#include "engine/Engine.h"
#include "support/TestPhone.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <fstream>

namespace ivel::test {
namespace {

constexpr double MEGABYTE = 1024 * 1024;

struct Step
{
    const char* button;
    const char* screen;
};

/// From the hub through every other screen and back.
constexpr std::array TOUR = std::to_array<Step>({
    {"modifyBtn", "setup"},
    {"selectStart", "hub"},
    {"cameraBtn", "studio"},
    {"boardBtn", "board"},
    {"backBtn", "studio"},
    {"backBtn", "hub"},
    {"stageBtn", "stage"},
    {"backBtn", "hub"},
    {"cartoonBtn", "cartoon"},
    {"backBtn", "hub"},
});

/// Plays a switch with every frame drawn, and answers the longest of them: that in which the screen is built and its
/// atlases are loaded.
Seconds take(TestPhone& phone, const Step& step)
{
    constexpr int FRAMES_TO_ARRIVAL = 30;
    phone.tap(step.button);
    Seconds longest{};
    for (int frame = 0; frame < FRAMES_TO_ARRIVAL; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        phone.frames();
        phone.engine().render();
        glFinish();
        longest = std::max<Seconds>(longest, std::chrono::steady_clock::now() - start);
    }
    phone.settle();
    phone.engine().render();
    return longest;
}

double residentMegabytes()
{
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / MEGABYTE;
}

/// 200 screen switches. The budgets: 200 ms for any screen, 300 MB of textures, and memory within 2 % of that after
/// the first 20.
void tourOfAllScreens(benchmark::State& state)
{
    constexpr int TOURS = 20;
    TestPhone phone;
    phone.goToHub();
    phone.engine().render();

    std::map<std::string, Seconds> longest;
    std::size_t mostTextureBytes = 0;
    double early = 0;
    for ([[maybe_unused]] auto run : state) {
        for (int tour = 1; tour <= TOURS; ++tour) {
            for (const Step& step : TOUR) {
                longest[step.screen] = std::max(longest[step.screen], take(phone, step));
                mostTextureBytes = std::max(mostTextureBytes, phone.engine().renderer().context().textureBytes);
            }
            phone.http().forget();
            phone.native().forget();
            if (tour == 2)
                early = residentMegabytes();
        }
    }
    for (const auto& [screen, time] : longest)
        state.counters[screen + " ms"] = time / 1ms;
    state.counters["textures MB"] = static_cast<double>(mostTextureBytes) / MEGABYTE;
    state.counters["memory MB"] = early;
    state.counters["growth %"] = (residentMegabytes() / early - 1) * 100;
}
BENCHMARK(tourOfAllScreens)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace ivel::test
