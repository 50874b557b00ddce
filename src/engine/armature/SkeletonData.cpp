/*
 * Builds a Skeleton from XML in one pass down the tree: armatures, then their bones, slots and
 * animations, each made by its own reader and returned by value. Names that refer to bones are
 * resolved to indices on the way, while track targets and event labels stay text. A reader that
 * meets bad data calls fail, whose exception ends the whole parse, so no half-read skeleton gets
 * out.
 */
#include "engine/armature/SkeletonData.h"

#include <pugixml.hpp>

#include <algorithm>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace ivel::skeleton {
namespace {

constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180;

constexpr std::pair<std::string_view, Curve> CURVES[] = {
    {"linear", Curve::Linear}, {"in", Curve::In},           {"out", Curve::Out},
    {"inOut", Curve::InOut},   {"backOut", Curve::BackOut}, {"hold", Curve::Hold},
};

constexpr std::pair<std::string_view, Blend> BLENDS[] = {
    {"normal", Blend::Inherit}, {"add", Blend::Add}, {"screen", Blend::Screen}};

[[noreturn]] void fail(pugi::xml_node node, const std::string& reason)
{
    std::string where;
    // Climbs to the document node, the only one without a parent, putting each ancestor in front.
    // A bad slot reads like: skeleton "a": armature "b": slot "c": and then the reason.
    for (; node.parent(); node = node.parent())
        where = std::string(node.name()) + " \"" + node.attribute("name").value() + "\": " + where;
    throw std::runtime_error(where + reason);
}

/// The table's first entry is the default.
template <typename Value, std::size_t N>
Value readKeyword(pugi::xml_node node, const char* attribute, const std::pair<std::string_view, Value> (&table)[N])
{
    const std::string word = node.attribute(attribute).value();
    // A missing attribute reads as an empty string, so leaving it out and leaving it empty both
    // give the default.
    if (word.empty())
        return table[0].second;
    for (const auto& [name, value] : table) {
        if (name == word)
            return value;
    }
    fail(node, "unknown " + std::string(attribute) + " \"" + word + "\"");
}

// Looks only among the bones passed in. For a bone's parent those are the ones read so far, which
// keeps every parent index below the child's and rules out cycles; for a slot they are all the
// armature's bones.
std::size_t readBoneIndex(pugi::xml_node node, const char* attribute, const std::vector<Bone>& bones)
{
    const std::string name = node.attribute(attribute).value();
    const auto index = indexOf(bones, name);
    if (!index)
        fail(node, "no earlier bone \"" + name + "\"");
    return *index;
}

Placement readPlacement(pugi::xml_node node)
{
    // Left-out attributes give no offset, no turn and scale 1, which suits both uses: a rest
    // placement at the parent's origin, and a key that changes nothing. A rotation of 90 becomes
    // about 1.571.
    return {
        .x = node.attribute("x").as_float(),
        .y = node.attribute("y").as_float(),
        .rotation = node.attribute("rotation").as_float() * RADIANS_PER_DEGREE,
        .scaleX = node.attribute("scaleX").as_float(1),
        .scaleY = node.attribute("scaleY").as_float(1),
    };
}

Bone readBone(pugi::xml_node node, const std::vector<Bone>& earlier)
{
    Bone bone{.name = node.attribute("name").value(), .rest = readPlacement(node)};
    // Without a parent name the bone keeps an empty parent and is a root.
    if (*node.attribute("parent").value())
        bone.parent = readBoneIndex(node, "parent", earlier);
    return bone;
}

Slot readSlot(pugi::xml_node node, const std::vector<Bone>& bones)
{
    Slot slot{
        .name = node.attribute("name").value(),
        .bone = readBoneIndex(node, "bone", bones),
        .rest = {node.attribute("display").as_int(), node.attribute("alpha").as_float(1)},
        .blend = readKeyword(node, "blend", BLENDS),
    };
    for (const pugi::xml_node display : node.children()) {
        // The element's name tells the kind of display, and the kind tells which attribute holds
        // its name. Document order matters, since a slot state picks its display by index.
        const bool isArmature = std::string_view(display.name()) == "child";
        slot.displays.push_back(
            {display.attribute(isArmature ? "armature" : "name").value(), isArmature, readPlacement(display)});
    }
    return slot;
}

void readValues(pugi::xml_node node, BoneKey& key)
{
    key.change = readPlacement(node);
}

void readValues(pugi::xml_node node, SlotKey& key)
{
    // Test for the attribute itself: as_int would turn a missing one into 0, a real display index,
    // and the key would no longer fall back to the slot's rest state.
    if (const auto display = node.attribute("display"))
        key.display = display.as_int();
    if (const auto alpha = node.attribute("alpha"))
        key.alpha = alpha.as_float();
}

template <typename Key>
std::vector<Track<Key>> readTracks(pugi::xml_node animation, const char* kind)
{
    std::vector<Track<Key>> tracks;
    for (const pugi::xml_node node : animation.children(kind)) {
        Track<Key>& track = tracks.emplace_back();
        track.target = node.attribute("name").value();
        for (const pugi::xml_node keyNode : node.children("key")) {
            Key& key = track.keys.emplace_back();
            key.time = keyNode.attribute("time").as_float();
            key.curve = readKeyword(keyNode, "ease", CURVES);
            readValues(keyNode, key);
        }
        // Sampling takes the front key unchecked and searches by halves, so it relies on both
        // conditions. Equal times pass: two keys at 1.0 make a jump, with the second in force from
        // 1.0 on.
        if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Key::time))
            fail(node, "needs keys in order of time");
    }
    return tracks;
}

Animation readAnimation(pugi::xml_node node)
{
    Animation animation{
        .name = node.attribute("name").value(),
        .duration = node.attribute("duration").as_float(),
        .fade = node.attribute("fade").as_float(),
        .loop = node.attribute("loop").as_bool(),
        .bones = readTracks<BoneKey>(node, "bone"),
        .slots = readTracks<SlotKey>(node, "slot"),
    };
    for (const pugi::xml_node event : node.children("event")) {
        // An event past the end is moved to the end: time 2.5 in an animation of 2 seconds becomes
        // 2.
        const float time = std::min(event.attribute("time").as_float(), animation.duration);
        animation.events.push_back({time, event.attribute("label").value()});
    }
    // Sorted after the clamp, and stably, so events at the same time keep their order in the
    // document.
    std::ranges::stable_sort(animation.events, {}, &FrameEvent::time);
    return animation;
}

Armature readArmature(pugi::xml_node node)
{
    Armature armature{.name = node.attribute("name").value()};
    // Bones come first because slots look up their indices. The order of the different kinds in
    // the document does not matter, only the order within each kind.
    for (const pugi::xml_node bone : node.children("bone"))
        armature.bones.push_back(readBone(bone, armature.bones));
    for (const pugi::xml_node slot : node.children("slot"))
        armature.slots.push_back(readSlot(slot, armature.bones));
    for (const pugi::xml_node animation : node.children("animation"))
        armature.animations.push_back(readAnimation(animation));
    return armature;
}

} // namespace

Skeleton parse(std::string_view xml)
{
    // The nodes live only as long as this document, so the readers copy every name into a string
    // of the result.
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    const pugi::xml_node root = document.child("skeleton");
    // Text that does not parse and XML with some other root element are both refused.
    if (!result || !root)
        throw std::runtime_error(std::string("not a skeleton: ") + result.description());

    Skeleton skeleton{.name = root.attribute("name").value()};
    for (const pugi::xml_node armature : root.children("armature"))
        skeleton.armatures.push_back(readArmature(armature));
    return skeleton;
}

} // namespace ivel::skeleton
