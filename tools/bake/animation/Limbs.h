#pragma once

// Two-bone solutions for the doll's left limbs; the right ones are their mirror images. Angles are in degrees.

#include "bake/animation/Motion.h"
#include "bake/doll/DollPainter.h"

namespace ivel::bake {

/// Throws if the rig lacks the bone.
Pivot pivotOf(const Rig& rig, std::string_view bone);

/// Turned clockwise about the origin.
Pivot rotated(Pivot point, double degrees);

/// The directions of upper arm and forearm, outwards from straight down, that bring the wrist to a place on the
/// standing body with the elbow low and out. Nothing if the arm cannot get there.
std::optional<ChannelValue> armReaching(const Rig& rig, Pivot wrist);

/// From the hip joint to the ankle.
double legLength(const Rig& rig);

struct LegPose
{
    BonePose thigh; ///< its rotation is from the upright, whatever the pelvis does
    BonePose shin;
    BonePose foot;
};

/// Puts the ankle at a place measured from the hip joint. The doll faces us, so a knee bends mostly towards us, which
/// shortens the leg; `knee` is the share of the bend that shows outwards (negative: inwards). `dangle` goes from 0, a
/// foot flat on the floor, to 1, a foot in line with the shin.
LegPose legReaching(const Rig& rig, Pivot ankle, double knee, double dangle);

} // namespace ivel::bake
