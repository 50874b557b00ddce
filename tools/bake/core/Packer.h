#pragma once

#include "bake/core/Bitmap.h"

#include <optional>

namespace ivel::bake {

struct PixelSize
{
    int width = 0;
    int height = 0;
};

/// Where rectangles lie on a sheet, in the order they were given.
struct Packing
{
    PixelSize sheet;
    std::vector<PixelRect> places;
};

/// Lays rectangles on as small a sheet as it finds, unrotated; nothing if they do not fit within the side given.
/// Every place is a sum of sizes, so sizes that are multiples of four give places and a sheet that are too.
std::optional<Packing> pack(const std::vector<PixelSize>& sizes, int maxSide);

} // namespace ivel::bake
