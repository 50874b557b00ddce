/*
 * Samples a motion at a fixed rate, through bodyAt or faceAt, and writes the poses as an animation
 * node. Each bone gets a track thinned to the keys that straight lines cannot replace, and each
 * slot a track of its changes. The first pose decides which bones and slots are written, so all
 * poses of a motion must name the same ones. Body animations also get a fade and events; face
 * animations get neither.
 */
#include "bake/animation/MotionXml.h"

#include "bake/animation/Poser.h"
#include "bake/doll/DollSkeleton.h"

#include <algorithm>
#include <cmath>

namespace ivel::bake {

namespace {

constexpr double FRAMES_PER_BEAT = 16;
constexpr double DANCE_FADE = 0.18;
constexpr double POSE_FADE = 0.4;

struct Property
{
    const char* name;
    double BonePose::*member;
    double tolerance; ///< small enough that a foot, three bones away, does not seem to slide
};

// Comparing, thinning and writing all go through this table. A number of BonePose without a row
// here would be neither noticed nor written.
constexpr std::array PROPERTIES = std::to_array<Property>({
    {"x", &BonePose::x, 0.08},
    {"y", &BonePose::y, 0.08},
    {"rotation", &BonePose::rotation, 0.12},
    {"scaleX", &BonePose::scaleX, 0.002},
    {"scaleY", &BonePose::scaleY, 0.001},
});

using BoneFrames = std::vector<BonePose>;

bool differ(const BonePose& one, const BonePose& other)
{
    return std::ranges::any_of(PROPERTIES, [&](const Property& property) {
        return std::abs(one.*property.member - other.*property.member) > property.tolerance;
    });
}

// Tells whether the frames between the two could be dropped. With x at 0, 0.5 and 1 the middle
// lies on the line; with 0, 0.2 and 1 it is 0.3 off, more than 0.08, and must stay. It measures
// against the sampled frames, so errors do not add up from key to key. Neighbours have nothing
// between them and always pass.
bool runsStraight(const BoneFrames& frames, std::size_t first, std::size_t last)
{
    for (std::size_t frame = first + 1; frame < last; ++frame) {
        const double progress = static_cast<double>(frame - first) / static_cast<double>(last - first);
        BonePose between;
        for (const Property& property : PROPERTIES)
            between.*property.member =
                std::lerp(frames[first].*property.member, frames[last].*property.member, progress);
        if (differ(between, frames[frame]))
            return false;
    }
    return true;
}

pugi::xml_node appendKey(pugi::xml_node track, std::size_t frame)
{
    auto key = track.append_child("key");
    // Frame 8 is half a beat, whatever the tempo.
    setAttribute(key, "time", static_cast<double>(frame) / FRAMES_PER_BEAT * SECONDS_PER_BEAT);
    return key;
}

void appendBoneTrack(pugi::xml_node animation, const std::string& bone, BoneFrames frames)
{
    // A bone that keeps within tolerance of its first frame needs no track if that frame is the
    // default pose, and otherwise a single key. The frames must not be empty, which holds because
    // beat 0 is always sampled.
    if (std::ranges::none_of(frames, [&](const BonePose& frame) { return differ(frame, frames.front()); })) {
        if (!differ(frames.front(), {}))
            return;
        frames.resize(1);
    }
    const auto track = appendNamed(animation, "bone", bone);
    // From each key, next moves on for as long as one straight line covers all that is skipped. 65
    // frames on one line leave keys at 0 and 64: next stops at the last frame, so the end is keyed
    // too.
    for (std::size_t frame = 0, next = 1; frame < frames.size(); frame = next++) {
        while (next + 1 < frames.size() && runsStraight(frames, frame, next + 1))
            ++next;
        const auto key = appendKey(track, frame);
        for (const Property& property : PROPERTIES) {
            // Numbers that are as good as the default are left out, so a missing attribute must be
            // read as that default. The bound is a tenth of the tolerance, to add little to the
            // error that thinning already allows.
            if (std::abs(frames[frame].*property.member - BonePose{}.*property.member) > property.tolerance / 10)
                setAttribute(key, property.name, frames[frame].*property.member);
        }
        // She turns round between two frames, and is never as thin as paper.
        if (next < frames.size() && frames[frame].scaleX * frames[next].scaleX < 0)
            setAttribute(key, "ease", "hold");
    }
}

void appendSlotTrack(pugi::xml_node animation, const std::string& slot, const std::vector<Pose>& poses)
{
    const auto track = appendNamed(animation, "slot", slot);
    for (std::size_t frame = 0; frame < poses.size(); ++frame) {
        const int display = poses[frame].displays.at(slot);
        // A display is a whole number that switches and does not glide, so a key is needed only at
        // the start and where it changes.
        if (frame == 0 || display != poses[frame - 1].displays.at(slot))
            setAttribute(appendKey(track, frame), "display", display);
    }
}

template <class PoseAt>
pugi::xml_node appendAnimation(pugi::xml_node armature, const Motion& motion, const PoseAt& poseOnBeat)
{
    std::vector<Pose> poses;
    // The end is sampled as well: 4 beats make 65 frames, and a length of 0 makes one.
    for (int frame = 0; frame <= motion.beats * FRAMES_PER_BEAT; ++frame)
        poses.push_back(poseOnBeat(frame / FRAMES_PER_BEAT));

    const auto animation = appendNamed(armature, "animation", motion.label);
    setAttribute(animation, "duration", motion.beats * SECONDS_PER_BEAT);
    setAttribute(animation, "loop", motion.loops ? "true" : "false");
    for (const auto& [bone, first] : poses.front().bones) {
        BoneFrames frames;
        for (const Pose& pose : poses)
            frames.push_back(pose.bones.at(bone));
        appendBoneTrack(animation, bone, std::move(frames));
    }
    for (const auto& [slot, first] : poses.front().displays)
        appendSlotTrack(animation, slot, poses);
    return animation;
}

/// By beat, the pieces of each event's label. What never changes is left to the game's own table of poses.
std::map<double, std::string> eventsOf(const Motion& motion)
{
    std::map<double, std::string> events;
    for (const auto& [name, track] : motion.tracks) {
        const auto [channel, side] = name;
        // The track changes unless every key has the value of the first.
        const bool changes = std::ranges::count(track, track.front().value, &MotionKey::value) != std::ssize(track);
        if (!changes || (channel != Channel::Hand && channel != Channel::Stance))
            continue;
        for (const MotionKey& key : track) {
            // Pieces that fall on the same beat share one event, joined by "_". A left hand of
            // value 1 and a right stance of 0 there give "handLB" and "legRA" in one label.
            std::string& label = events[key.beat];
            label += label.empty() ? "" : "_";
            label += channel == Channel::Hand ? "hand" : "leg";
            label += side == Side::Left ? 'L' : 'R';
            label += static_cast<char>('A' + key.value[0]);
        }
    }
    // This replaces a label on the last beat. Motions read from files signal their end only if
    // they loop, and those can have no key there.
    if (motion.signalsEnd)
        events[motion.beats] = "end";
    return events;
}

} // namespace

void appendBodyAnimation(pugi::xml_node armature, const Rig& rig, const Motion& motion)
{
    auto animation = appendAnimation(armature, motion, [&](double beat) { return bodyAt(rig, motion, beat); });
    // A loop that signals no end gets the slow fade, any other motion with a length the quick one,
    // and one without length no fade at all.
    if (motion.beats > 0)
        setAttribute(animation, "fade", motion.loops && !motion.signalsEnd ? POSE_FADE : DANCE_FADE);
    for (const auto& [beat, label] : eventsOf(motion)) {
        const auto event = animation.append_child("event");
        setAttribute(event, "time", beat * SECONDS_PER_BEAT);
        setAttribute(event, "label", label);
    }
}

void appendFaceAnimation(pugi::xml_node armature, const Motion& motion)
{
    appendAnimation(armature, motion, [&](double beat) { return faceAt(motion, beat); });
}

} // namespace ivel::bake
