#pragma once

#include "engine/picture/Bitmap.h"
#include "platform/Bytes.h"

#include <functional>
#include <optional>

namespace ivel {

/// The lossless form in which large atlases are embedded: "PACK", the width and the height as little-endian 32-bit
/// numbers, and a Zstandard frame of premultiplied pixels. It unpacks several times faster than PNG, and a band at a
/// time, so the whole picture never lies in memory. It points into the data that it was parsed from.
struct PackedPicture
{
    static std::optional<PackedPicture> parse(platform::ByteView data);

    /// Hands over the picture in bands of whole rows, from the top. Throws std::runtime_error for damaged data.
    void unpack(const std::function<void(const PixelRect& band, const Pixel* pixels)>& take) const;

    PixelSize size;
    platform::ByteView frame;
};

} // namespace ivel
