#include "engine/Engine.h"
#include "engine/picture/Codecs.h"
#include "game/Assets.h"
#include "game/screens/InPhoto.h"
#include "game/ui/deco/StickerSheet.h"
#include "game/util/DeviceFolder.h"
#include "support/TestPhone.h"

#include <benchmark/benchmark.h>

namespace ivel::test {
namespace {

/// Capture, five stickers with the stamp, and the JPEG; each time with the sticker sheet still to be decoded.
/// The budget is 50 ms.
void capturePhoto(benchmark::State& state)
{
    TestPhone phone;
    phone.goToHub();
    phone.tap("cameraBtn");
    phone.settle();
    phone.engine().render();
    InPhoto& studio = *phone.find<InPhoto>();
    const StickerSheet sheet("StickerSheetImage", "StickerSheetXml");
    for ([[maybe_unused]] auto photo : state) {
        Assets::removeBitmap("StickerSheetImage");
        Bitmap picture = studio.capture();
        for (int i = 0; i < 5; ++i)
            sheet.drawSticker(picture, {"decoExt00000", {100.f * static_cast<float>(i), 170}, i % 2 == 1});
        sheet.drawStamp(picture, 15, 260);
        benchmark::DoNotOptimize(encodeJpeg(picture, PICTURE_QUALITY));
    }
}
BENCHMARK(capturePhoto)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ivel::test
