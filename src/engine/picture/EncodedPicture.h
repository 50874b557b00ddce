#pragma once

#include "engine/picture/Bitmap.h"
#include "platform/Bytes.h"

#include <optional>

namespace ivel {

/// A JPEG or PNG kept as it came, with the part of it that is shown: a region laid over a backdrop, which shows
/// wherever the region leaves the picture, or all of it. It takes a fraction of the memory of its pixels.
struct EncodedPicture
{
    platform::Bytes data;
    std::optional<PixelRect> region;
    Pixel backdrop;

    /// Of what it shows; nothing for data that is no picture.
    PixelSize size() const;

    /// What is shown of a picture decoded from the data.
    Bitmap shown(Bitmap decoded) const;

    /// Empty for data that does not decode.
    Bitmap decode() const;
};

} // namespace ivel
