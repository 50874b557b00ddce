#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a skeleton file describes, as plain values: armatures made of bones and slots, and their animations.
// Lengths are stage units, angles radians clockwise, times seconds.
namespace ivel::skeleton {

/// A bone's place in its parent, or an animation's change to that place.
struct Placement
{
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
};

/// How a key leads to the next one.
enum class Curve
{
    Linear,
    In,
    Out,
    InOut,
    BackOut,
    Hold
};

enum class Blend
{
    Inherit,
    Add,
    Screen
};

struct Bone
{
    std::string name;
    std::optional<std::size_t> parent; ///< Always an earlier bone.
    Placement rest;
};

/// One of the things that a slot can show: an atlas region, or an armature of its own.
struct Display
{
    std::string name;
    bool isArmature = false;
    Placement placement;
};

/// What a slot shows. A display index of -1 shows nothing.
struct SlotState
{
    int display = 0;
    float alpha = 1;
};

struct Slot
{
    std::string name;
    std::size_t bone = 0;
    SlotState rest;
    Blend blend = Blend::Inherit;
    std::vector<Display> displays;
};

struct BoneKey
{
    float time = 0;
    Curve curve = Curve::Linear;
    Placement change;
};

/// What a key leaves out is as the slot has it at rest.
struct SlotKey
{
    float time = 0;
    Curve curve = Curve::Linear;
    std::optional<int> display;
    std::optional<float> alpha;
};

/// The keys of one bone or slot: at least one, in order of time.
template <typename Key>
struct Track
{
    std::string target;
    std::vector<Key> keys;
};

struct FrameEvent
{
    float time = 0;
    std::string label;
};

struct Animation
{
    std::string name;
    float duration = 0; ///< 0 makes a still label.
    float fade = 0;     ///< The time in which the bones come over from the pose before.
    bool loop = false;
    std::vector<Track<BoneKey>> bones;
    std::vector<Track<SlotKey>> slots;
    std::vector<FrameEvent> events; ///< In order of time.
};

struct Armature
{
    std::string name;
    std::vector<Bone> bones;
    std::vector<Slot> slots; ///< In draw order.
    std::vector<Animation> animations;
};

struct Skeleton
{
    std::string name;
    std::vector<Armature> armatures;
};

/// Reads skeleton XML. Throws std::runtime_error, naming the armature at fault, if it is malformed.
Skeleton parse(std::string_view xml);

/// The position of the first element with that name.
template <typename Named>
std::optional<std::size_t> indexOf(const std::vector<Named>& list, std::string_view name)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name)
            return i;
    }
    return std::nullopt;
}

} // namespace ivel::skeleton
