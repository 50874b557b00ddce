#pragma once

#include "engine/picture/Codecs.h"

#include <optional>
#include <vector>

namespace ivel {

/// Texture data that a GPU takes as it is: the mip levels of a DDS file of premultiplied DXT5 blocks.
/// It points into the data that it was parsed from.
struct CompressedPicture
{
    struct Level
    {
        PixelSize size;
        platform::ByteView blocks;

        /// For drivers that lack the format.
        Bitmap decode() const;
    };

    static std::optional<CompressedPicture> parse(platform::ByteView data);

    /// The largest first; never empty.
    std::vector<Level> levels;
};

} // namespace ivel
