#pragma once

#include "engine/armature/SkeletonData.h"

#include <span>

// Reading an animation's tracks at any moment. Before its first key and after its last, a track holds that key.
namespace ivel::skeleton {

/// How far along `curve` is at `progress`, both from 0 to 1.
float ease(Curve curve, float progress);

/// Angles are mixed as plain numbers, so that two keys can be a whole turn apart.
Placement mix(const Placement& from, const Placement& to, float amount);

/// `rest` as the keys, if there are any, change it at that time.
Placement sample(std::span<const BoneKey> keys, float time, const Placement& rest);
SlotState sample(std::span<const SlotKey> keys, float time, const SlotState& rest);

} // namespace ivel::skeleton
