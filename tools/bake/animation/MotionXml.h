#pragma once

// Motions as the game plays them: solved frame by frame, and thinned to the keys that straight lines need.

#include "bake/animation/Motion.h"
#include "bake/core/Xml.h"
#include "bake/doll/Rig.h"

namespace ivel::bake {

/// Appends an animation of the armature "A_ivel", with its hand, leg and "end" events.
void appendBodyAnimation(pugi::xml_node armature, const Rig& rig, const Motion& motion);

/// Appends an animation of the armature "Eyes".
void appendFaceAnimation(pugi::xml_node armature, const Motion& motion);

} // namespace ivel::bake
