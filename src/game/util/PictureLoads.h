#pragma once

#include "engine/Scope.h"
#include "engine/picture/Bitmap.h"
#include "engine/picture/EncodedPicture.h"
#include "game/Singleton.h"
#include "platform/Bytes.h"

#include <functional>
#include <optional>
#include <string>

namespace ivel {

/// A picture together with the data that it was decoded from, which takes a fraction of its memory.
struct LoadedPicture
{
    Bitmap pixels;
    platform::Bytes data;
};

/// Fetches and decodes pictures. Those that arrive together are handed over one a frame, so that a page of cards
/// never stalls the display.
class PictureLoads : public Singleton<PictureLoads>
{
public:
    /// None for a picture that is missing, damaged or absurdly large.
    using Arrival = std::function<void(std::optional<Bitmap>)>;
    using ArrivalWithData = std::function<void(std::optional<LoadedPicture>)>;

    /// From a web address, or from the address of a file in the device folders. Whoever builds an address from a
    /// server's words must begin it with a host of the settings, so that no server can name a local file.
    /// It answers in a later frame, unless the scope has ended.
    void load(Scope& scope, const std::string& url, Arrival onArrival);
    void loadWithData(Scope& scope, const std::string& url, ArrivalWithData onArrival);

    /// The same from bytes at hand.
    void decode(Scope& scope, platform::Bytes data, Arrival onArrival);

private:
    void decodeWithData(Scope& scope, platform::Bytes data, ArrivalWithData onArrival);

    /// The engine's time at which the last waiting picture has its turn.
    Seconds _lastTurn{};
};

/// The region of a picture on white, or without a region the picture itself.
EncodedPicture cropOnWhite(platform::Bytes data, const std::optional<PixelRect>& crop);

} // namespace ivel
