/*
 * Finds a baked asset by searching the embedded table from the front, and throws std::logic_error
 * when no entry has the name.
 */
#include "game/AssetEmbeds_1x.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ivel {

const EmbeddedAsset& AssetEmbeds_1x::get(std::string_view name)
{
    const auto assets = embeddedAssets();
    const auto found = std::ranges::find(assets, name, &EmbeddedAsset::name);
    if (found == assets.end())
        throw std::logic_error("no asset named " + std::string(name));
    return *found;
}

} // namespace ivel
