#pragma once

// The file formats that pictures are baked to.

#include "bake/core/Bitmap.h"
#include "bake/core/Files.h"

namespace ivel::bake {

class Jobs;

Bytes encodePng(const Bitmap& bitmap);
Bitmap decodePng(std::string_view png);

/// What is transparent comes out white.
Bytes encodeJpeg(const Bitmap& bitmap);

/// Lossless, and quick to load; see the engine's PackedPicture.
Bytes encodePacked(const Bitmap& bitmap);

/// DXT5 with premultiplied alpha and every mip level down to 1 x 1.
Bytes encodeDds(const Bitmap& bitmap, Jobs& jobs);

} // namespace ivel::bake
