#pragma once

#include "engine/picture/Bitmap.h"
#include "platform/Bytes.h"

#include <optional>

namespace ivel {

/// None for the size of no picture, or of an absurdly large one.
std::optional<PixelSize> reasonableSize(std::int64_t width, std::int64_t height);

/// The size of a JPEG or PNG, told apart by content. None for other data, and for a picture that is absurdly large.
std::optional<PixelSize> pictureSize(platform::ByteView data);

/// None where pictureSize gives none, and for a damaged or truncated picture.
std::optional<Bitmap> decodePicture(platform::ByteView data);

/// Both give no bytes for an empty bitmap. JPEG has no alpha: what is transparent turns black.
platform::Bytes encodeJpeg(const Bitmap& bitmap, int quality);
platform::Bytes encodePng(const Bitmap& bitmap);

} // namespace ivel
