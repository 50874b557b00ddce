#pragma once

// Many pictures in one texture, with the description that the engine cuts it by.

#include "bake/core/Picture.h"

namespace ivel::bake {

class Cache;
class Jobs;

enum class TextureFormat
{
    Packed,
    Png,
    Dxt5
};

struct AtlasSettings
{
    std::string texture;     ///< the asset name of the picture
    std::string description; ///< the asset name of the XML
    double density = DEFAULT_DENSITY;
    TextureFormat format = TextureFormat::Packed;
};

struct Atlas
{
    Bytes texture;
    Bytes description;
};

/// Draws, trims and packs the pictures, unless the cache has the atlas already. Their order does not matter.
/// Two of one name, or more than a texture holds, are thrown as faults.
Atlas buildAtlas(const AtlasSettings& settings, std::vector<Picture> pictures, const Cache& cache, Jobs& jobs);

} // namespace ivel::bake
