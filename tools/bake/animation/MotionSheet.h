#pragma once

#include "bake/animation/Motion.h"
#include "bake/core/ContactSheet.h"
#include "bake/doll/Wardrobe.h"

namespace ivel::bake {

/// Each motion as a row of frames, worn in the outfit; a still takes one place.
ContactSheet motionSheet(const Wardrobe& wardrobe, const Outfit& outfit, const std::vector<Motion>& motions);

} // namespace ivel::bake
