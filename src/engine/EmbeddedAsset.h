#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace ivel {

/// A baked file that is linked into the program.
struct EmbeddedAsset
{
    std::string_view name;
    std::span<const std::uint8_t> bytes;
    /// For a picture: pixels a stage unit.
    float density;
};

/// Everything baked from art/, sorted by name. The baker defines this function.
std::span<const EmbeddedAsset> embeddedAssets();

} // namespace ivel
