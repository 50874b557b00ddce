#include "game/util/PictureLoads.h"

#include "engine/Engine.h"
#include "engine/picture/Codecs.h"
#include "game/Run.h"

namespace ivel {

void PictureLoads::load(Scope& scope, const std::string& url, Arrival onArrival)
{
    const platform::Storage& storage = Run::phone().storage;
    if (const auto path = storage.pathOf(url)) {
        decode(scope, storage.read(*path).value_or(platform::Bytes()), std::move(onArrival));
        return;
    }
    scope.hold(Run::phone().http.send({.url = url}, [this, &scope, onArrival](platform::HttpReply reply) {
        decode(scope, std::move(reply).value_or(platform::Bytes()), onArrival);
    }));
}

void PictureLoads::decode(Scope& scope, platform::Bytes data, Arrival onArrival)
{
    const Seconds now = Run::engine().now();
    _lastTurn = std::max(_lastTurn, now) + FRAME_TIME;
    scope.after(_lastTurn - now,
                [data = std::move(data), onArrival = std::move(onArrival)] { onArrival(decodePicture(data)); });
}

Bitmap cropOnWhite(Bitmap picture, const std::optional<PixelRect>& crop)
{
    return crop ? picture.cropped(*crop, Pixel::of(WHITE)) : std::move(picture);
}

} // namespace ivel
