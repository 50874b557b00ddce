#pragma once

// From a picture to its pixels.

#include "bake/core/Bitmap.h"
#include "bake/core/Cache.h"
#include "bake/core/Picture.h"

namespace ivel::bake {

/// The longest side of any texture that the game may load.
inline constexpr int MAX_TEXTURE_SIDE = 4096;

/// Stands for the picture's pixels: pictures of the same key look the same, whatever their names.
Key keyOf(const Picture& picture);

/// Draws the whole frame, untrimmed. Texts with ivel:fit="width" are shrunk to that width first.
Bitmap rasterise(const Picture& picture);

/// The same, through the cache.
Bytes rasteriseToPng(const Picture& picture, const Cache& cache);
Bitmap rasterise(const Picture& picture, const Cache& cache);

} // namespace ivel::bake
