#pragma once

#include "bake/core/Bitmap.h"
#include "bake/core/Picture.h"

namespace ivel::bake {

class Cache;
class Jobs;

/// Pictures side by side with their names, for an artist to look over.
struct ContactSheet
{
    std::vector<Picture> pictures; ///< each is drawn at its own density
    int columns = 0;               ///< pictures a row; with 0, as many as a screen's width holds

    Bitmap draw(const Cache& cache, Jobs& jobs) const;
};

} // namespace ivel::bake
