#include "engine/Engine.h"
#include "game/events/NavigationEvent.h"
#include "game/manager/BoardMgr.h"
#include "game/screens/InGame.h"
#include "game/util/LoadImage.h"
#include "support/TestPhone.h"

#include <benchmark/benchmark.h>

namespace ivel::test {
namespace {

constexpr int CARDS = 10;

/// What the loaded pictures below `parent` keep in memory.
std::size_t keptBytes(const Sprite& parent)
{
    std::size_t bytes = 0;
    for (const auto& child : parent.children()) {
        if (const auto* picture = dynamic_cast<const LoadImage*>(child.get()))
            bytes += picture->texture().keptBytes();
        else if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()))
            bytes += keptBytes(*sprite);
    }
    return bytes;
}

/// The longest frame, drawing apart, while the ten photos of a page arrive at once. The budget is 16 ms.
void longestFrameOfTenArrivingPictures(benchmark::State& state)
{
    TestPhone phone;
    phone.goToHub();
    BoardMgr::getInstance().setDataType(DataType::DATA_FASHION);
    phone.find<InGame>()->dispatch(NavigationEvent{"gameToBoard"});
    phone.settle();

    // The test phone waits for its server between two frames, which a real phone does not: the photo is kept at hand.
    const std::string photoFolder = "/fileupload/android/glivel/";
    const platform::Bytes photo = phone.http().fetch(phone.http().requests(photoFolder).at(0)).value();
    phone.http().script({.match = photoFolder,
                         .reply = std::string(photo.begin(), photo.end()),
                         .delay = 1s,
                         .times = HttpScript::ALWAYS});

    Seconds longestOfAll{};
    for ([[maybe_unused]] auto iteration : state) {
        phone.http().forget();
        BoardMgr::getInstance().getMoreList(OrderType::ORDER_TIME, 0);
        phone.wait(0.5s);
        const bool waiting = phone.shows("defaultImg") && phone.http().requests(photoFolder).size() == CARDS;

        Seconds longest{};
        for (int frame = 0; frame < 60; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            phone.frames();
            longest = std::max<Seconds>(longest, std::chrono::steady_clock::now() - start);
        }
        if (!waiting || phone.shows("defaultImg")) {
            state.SkipWithError("ten pictures did not arrive in the measured frames");
            break;
        }
        state.SetIterationTime(longest.count());
        longestOfAll = std::max(longestOfAll, longest);
    }
    state.counters["worst_ms"] = std::chrono::duration<double, std::milli>(longestOfAll).count();

    // What the photos keep in memory once they are textures, for coming back from a lost GL context.
    state.counters["kept_kb_per_photo"] = static_cast<double>(keptBytes(phone.engine().stage())) / CARDS / 1024;
}

BENCHMARK(longestFrameOfTenArrivingPictures)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ivel::test
