/*
 * Brings pictures from files, web replies or bytes at hand into one queue of turns, where each is
 * decoded and handed over. The plain variants wrap their callback and drop the encoded data. All
 * callers share the queue, whatever their scope.
 */
#include "game/util/PictureLoads.h"

#include "engine/Engine.h"
#include "engine/picture/Codecs.h"
#include "game/Run.h"

namespace ivel {

namespace {

PictureLoads::ArrivalWithData withoutData(PictureLoads::Arrival onArrival)
{
    return [onArrival = std::move(onArrival)](std::optional<LoadedPicture> picture) {
        onArrival(picture ? std::optional(std::move(picture->pixels)) : std::nullopt);
    };
}

} // namespace

void PictureLoads::load(Scope& scope, const std::string& url, Arrival onArrival)
{
    loadWithData(scope, url, withoutData(std::move(onArrival)));
}

void PictureLoads::loadWithData(Scope& scope, const std::string& url, ArrivalWithData onArrival)
{
    const platform::Storage& storage = Run::phone().storage;
    if (const auto path = storage.pathOf(url)) {
        // An unreadable file becomes empty bytes, so that a failure takes its turn and reaches the
        // callback like a picture.
        decodeWithData(scope, storage.read(*path).value_or(platform::Bytes()), std::move(onArrival));
        return;
    }
    scope.hold(Run::phone().http.send({.url = url}, [this, &scope, onArrival](platform::HttpReply reply) {
        decodeWithData(scope, std::move(reply).value_or(platform::Bytes()), onArrival);
    }));
}

void PictureLoads::decode(Scope& scope, platform::Bytes data, Arrival onArrival)
{
    decodeWithData(scope, std::move(data), withoutData(std::move(onArrival)));
}

void PictureLoads::decodeWithData(Scope& scope, platform::Bytes data, ArrivalWithData onArrival)
{
    const Seconds now = Run::engine().now();
    // Three pictures that arrive at once get turns one, two and three frames from now. After a
    // pause the old turn lies in the past, and counting starts from now again.
    _lastTurn = std::max(_lastTurn, now) + FRAME_TIME;
    scope.after(_lastTurn - now, [data = std::move(data), onArrival = std::move(onArrival)]() mutable {
        // Decoding waits for the turn too, which spreads its cost over the frames.
        std::optional<Bitmap> pixels = decodePicture(data);
        onArrival(pixels ? std::optional(LoadedPicture{std::move(*pixels), std::move(data)}) : std::nullopt);
    });
}

EncodedPicture cropOnWhite(platform::Bytes data, const std::optional<PixelRect>& crop)
{
    return {std::move(data), crop, Pixel::of(WHITE)};
}

} // namespace ivel
