#pragma once

#include "engine/EmbeddedAsset.h"

namespace ivel {

/// The table of everything that was baked from art/ into the program, by name.
class AssetEmbeds_1x
{
public:
    AssetEmbeds_1x() = delete;

    /// Asking for a name that the art lacks is a fault of the program.
    static const EmbeddedAsset& get(std::string_view name);
};

} // namespace ivel
