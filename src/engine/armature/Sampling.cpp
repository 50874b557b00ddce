/*
 * Reads a track at one moment without keeping any state. Both sample functions find the keys
 * around the time, let the earlier key's curve turn elapsed time into an amount, mix the two keys
 * by it, and apply the result to the rest values.
 */
#include "engine/armature/Sampling.h"

#include <algorithm>

namespace ivel::skeleton {
namespace {

constexpr float OVERSHOOT = 1.70158F;

float between(float from, float to, float amount)
{
    return from + (to - from) * amount;
}

/// The two keys around a moment, and how far the moment has come from one to the other.
template <typename Key>
struct Segment
{
    const Key& from;
    const Key& to;
    float amount;
};

template <typename Key>
Segment<Key> segmentAt(std::span<const Key> keys, float time)
{
    // The first key strictly later than the time. A moment that falls on a key therefore starts
    // from that key, from the last of several at the same time, and the division below never meets
    // a zero span.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return {keys.front(), keys.front(), 0};
    if (next == keys.end())
        return {keys.back(), keys.back(), 0};
    const Key& from = *(next - 1);
    return {from, *next, ease(from.curve, (time - from.time) / (next->time - from.time))};
}

} // namespace

float ease(Curve curve, float progress)
{
    const float left = 1 - progress;
    switch (curve) {
    case Curve::Linear:
        return progress;
    case Curve::In:
        return progress * progress;
    case Curve::Out:
        return 1 - left * left;
    case Curve::InOut:
        return progress * progress * (3 - 2 * progress);
    case Curve::BackOut:
        // Runs past the target before settling: progress 0.5 gives 1 + 0.25 * (1.70158 - 1.35079),
        // about 1.088.
        return 1 + left * left * (OVERSHOOT - (OVERSHOOT + 1) * left);
    case Curve::Hold:
        break;
    }
    // Hold stays on the earlier key until the next key's time, when the segment itself changes.
    return 0;
}

Placement mix(const Placement& from, const Placement& to, float amount)
{
    return {
        .x = between(from.x, to.x, amount),
        .y = between(from.y, to.y, amount),
        .rotation = between(from.rotation, to.rotation, amount),
        .scaleX = between(from.scaleX, to.scaleX, amount),
        .scaleY = between(from.scaleY, to.scaleY, amount),
    };
}

Placement sample(std::span<const BoneKey> keys, float time, const Placement& rest)
{
    if (keys.empty())
        return rest;
    const auto [from, to, amount] = segmentAt(keys, time);
    const Placement change = mix(from.change, to.change, amount);
    // Offsets and angle add while scales multiply, so a default Placement leaves the rest pose as
    // it is.
    return {
        .x = rest.x + change.x,
        .y = rest.y + change.y,
        .rotation = rest.rotation + change.rotation,
        .scaleX = rest.scaleX * change.scaleX,
        .scaleY = rest.scaleY * change.scaleY,
    };
}

SlotState sample(std::span<const SlotKey> keys, float time, const SlotState& rest)
{
    if (keys.empty())
        return rest;
    const auto [from, to, amount] = segmentAt(keys, time);
    // The clamp below is needed because BackOut can carry a mix from 0 to 1 beyond 1. The display
    // is never mixed; it steps at each key.
    const float alpha = between(from.alpha.value_or(rest.alpha), to.alpha.value_or(rest.alpha), amount);
    return {from.display.value_or(rest.display), std::clamp(alpha, 0.F, 1.F)};
}

} // namespace ivel::skeleton
