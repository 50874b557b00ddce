/*
 * Stores keys in order of beat and works out a channel's value at any beat. Motion::at finds the
 * keys on both sides of the beat, eases between them in the way the later key asks for, and for
 * flowing keys adds the speeds that carry the movement through without a stop. keyAt supplies
 * neighbours beyond either end of a track.
 */
#include "bake/animation/Motion.h"

#include <algorithm>
#include <cmath>

namespace ivel::bake {

namespace {

// At 1.2 a Snap goes about 5% past its target, at progress 0.64, before it settles.
constexpr double OVERSHOOT = 1.2;

/// The key at any position: a loop's keys repeat for ever, and other motions stand still beyond their ends.
MotionKey keyAt(const Motion& motion, const Motion::Track& track, long position)
{
    const long count = std::ssize(track);
    if (!motion.loops) {
        const long nearest = std::clamp(position, 0L, count - 1);
        MotionKey key = track[nearest];
        // The held copies lie one beat apart, so that the spans and speeds worked out from them
        // never divide by zero.
        key.beat += static_cast<double>(position - nearest);
        return key;
    }
    // In a loop of 4 beats with keys on 0, 1 and 3, position -1 is the last key moved to beat -1,
    // and position 3 the first key moved to beat 4.
    const long wrapped = (position % count + count) % count;
    MotionKey key = track[wrapped];
    const long laps = (position - wrapped) / count;
    key.beat += static_cast<double>(laps) * motion.beats;
    return key;
}

/// The speed through the middle key. The harmonic mean never carries a curve past its keys.
double speedThrough(const MotionKey& before, const MotionKey& key, const MotionKey& after, std::size_t number)
{
    const double in = (key.value[number] - before.value[number]) / (key.beat - before.beat);
    const double out = (after.value[number] - key.value[number]) / (after.beat - key.beat);
    // Speeds of 1 and 3 give 1.5. Where the value turns round or rests, the speed is 0, which also
    // keeps the divisor from being 0.
    return in * out > 0 && key.approach == Approach::Flow ? 2 * in * out / (in + out) : 0;
}

double eased(Approach approach, double progress)
{
    const double left = 1 - progress;
    switch (approach) {
    case Approach::Snap:
        return 1 - left * left * ((OVERSHOOT + 1) * left - OVERSHOOT);
    case Approach::Rise:
        return 1 - left * left;
    case Approach::Fall:
        return progress * progress;
    case Approach::Flow:
        break;
    }
    return progress * progress * (3 - 2 * progress);
}

} // namespace

void Motion::setKey(TrackName name, const MotionKey& key)
{
    Track& track = tracks[name];
    const auto place = std::ranges::lower_bound(track, key.beat, {}, &MotionKey::beat);
    if (place != track.end() && place->beat == key.beat)
        *place = key;
    else
        track.insert(place, key);
}

ChannelValue Motion::at(double beat, Channel channel, Side side) const
{
    const auto found = tracks.find({channel, side});
    if (found == tracks.end())
        return infoOf(channel).rest;
    const Track& track = found->second;
    beat = loops ? beat - std::floor(beat / beats) * beats : std::clamp(beat, track.front().beat, track.back().beat);

    // The next key is strictly later than the beat, so a key takes effect on its own beat. Before
    // a loop's first key this is 0, and keyAt then gives the last key of the round before.
    const long next = std::ranges::upper_bound(track, beat, {}, &MotionKey::beat) - track.begin();
    const MotionKey from = keyAt(*this, track, next - 1);
    // The numbers stand for words, and a value between two of them would mean nothing.
    if (!infoOf(channel).choices.empty())
        return from.value;

    const MotionKey to = keyAt(*this, track, next);
    const double span = to.beat - from.beat;
    const double progress = (beat - from.beat) / span;
    ChannelValue value{};
    for (std::size_t number = 0; number < value.size(); ++number) {
        value[number] = std::lerp(from.value[number], to.value[number], eased(to.approach, progress));
        if (to.approach != Approach::Flow)
            continue;
        const double leaving = speedThrough(keyAt(*this, track, next - 2), from, to, number);
        const double arriving = speedThrough(from, to, keyAt(*this, track, next + 1), number);
        // This term is 0 at both keys, so they are still met exactly. At a steady 10 per beat with
        // keys one beat apart, a quarter of the way it adds 0.9375 to the eased 1.5625, which
        // makes the even 2.5.
        value[number] += span * progress * (1 - progress) * (leaving * (1 - progress) - arriving * progress);
    }
    return value;
}

bool Motion::movesBody() const
{
    return std::ranges::any_of(tracks, [](const auto& track) { return !infoOf(track.first.first).ofFace; });
}

bool Motion::movesFace() const
{
    return std::ranges::any_of(tracks, [](const auto& track) { return infoOf(track.first.first).ofFace; });
}

} // namespace ivel::bake
