#pragma once

// From a motion's channels to the bones and slots of one moment.

#include "bake/animation/Motion.h"
#include "bake/doll/DollPainter.h"

namespace ivel::bake {

/// The armature "A_ivel": feet where they are keyed, and hair, skirt, cape and hands trailing behind the body.
/// Every moment of a motion names the same bones and slots.
Pose bodyAt(const Rig& rig, const Motion& motion, double beat);

/// The armature "Eyes".
Pose faceAt(const Motion& motion, double beat);

/// Both, for a picture. Another motion may lend its face, as it is on its first beat.
Pose poseAt(const Rig& rig, const Motion& motion, double beat, const Motion* face = nullptr);

} // namespace ivel::bake
