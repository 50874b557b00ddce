#pragma once

#include "bake/core/Svg.h"
#include "bake/doll/Rig.h"

namespace ivel::bake {

/// Reduces the drawing of a whole limb to what lies between the layer's joints. The piece that lies under a joint
/// gets a round end, swept from the limb's cross-section there, so that any sleeve bends without a gap in cloth or
/// line.
void cutLimb(Svg& limb, const RigNode& layer);

} // namespace ivel::bake
