#pragma once

#include "engine/Geometry.h"

#include <string>

namespace ivel {

/// A sticker as a panel reports it to its owner. The name is also its name in the owner's sticker sheet.
struct PlacedSticker
{
    std::string name;
    Point centre;
    bool mirrored = false;
};

} // namespace ivel
