/*
 * Writes the skeleton description as a flat list of armatures under one root, linked by name from
 * the slots that hold them, and collects the pictures they use. The build makes the doll's bones
 * first and then hangs each part on its slot; hang recurses into parts within parts and lets a
 * fill method supply the images of each layer. Under a label, a key tells a slot which image or
 * child to show. Keys are looked up by label and displays are counted by position, so the order of
 * appending matters.
 */
#include "bake/doll/DollSkeleton.h"

#include "bake/core/BakeError.h"
#include "bake/core/Jobs.h"

namespace ivel::bake {

namespace {

/// A label, and what the layers show under it.
struct Choice
{
    std::string label;
    Look look;
    char hand = 'a';
};

using Choices = std::vector<Choice>;

void addItems(Choices& choices, const Wardrobe& wardrobe, Category category, const std::string& prefix,
              int firstNumber = 1, char hand = 'a')
{
    for (const int id : infoOf(category).ids()) {
        // Id 0 becomes "i1", or "t2" where "t1" is taken. Ids from FIRST_LEVEL_ITEM on start again
        // at "e1", as in "ie1".
        const std::string number =
            id < FIRST_LEVEL_ITEM ? std::to_string(id + firstNumber) : "e" + std::to_string(id - FIRST_LEVEL_ITEM + 1);
        choices.push_back({prefix + number, wardrobe.look(category, id), hand});
    }
}

/// The first is what a new armature shows.
Choices choicesOf(const RigNode& part, const Wardrobe& wardrobe)
{
    Choices choices;
    if (part.category == Category::Gloves || part.category == Category::Glass)
        choices.push_back({"none", {}});
    if (part.role == Role::Item || part.role == Role::Lips)
        addItems(choices, wardrobe, part.category, "i");
    if (part.role == Role::Garment || part.role == Role::Shoe) {
        // The part without an item takes "t1", which is why the items after it begin at 2.
        choices.push_back({"t1", wardrobe.look(part.category, NO_ITEM)});
        addItems(choices, wardrobe, part.category, "t", 2);
    }
    if (part.role == Role::Garment)
        addItems(choices, wardrobe, Category::One, "o");
    if (part.role == Role::Hand) {
        for (const char hand : HAND_SHAPES)
            addItems(choices, wardrobe, part.category, std::string("i") + hand, 1, hand);
    }
    return choices;
}

void appendBone(pugi::xml_node armature, const std::string& name, Pivot pivot, Pivot parentPivot)
{
    auto bone = appendNamed(armature, "bone", name);
    // Bones are placed relative to their parent: a pivot at (30, 50) under one at (10, 20) gives
    // (20, 30).
    setAttribute(bone, "x", pivot.x - parentPivot.x);
    setAttribute(bone, "y", pivot.y - parentPivot.y);
}

pugi::xml_node appendSlot(pugi::xml_node armature, const std::string& name)
{
    auto slot = appendNamed(armature, "slot", name);
    setAttribute(slot, "bone", name);
    return slot;
}

void appendKey(pugi::xml_node label, const char* track, const std::string& name, const char* property, double value)
{
    auto key = appendNamed(label, track, name).append_child("key");
    setAttribute(key, "time", 0.0);
    setAttribute(key, property, value);
}

struct SkeletonWriter
{
    const Wardrobe& wardrobe;
    Jobs& jobs;
    DollSkeleton& skeleton;

    pugi::xml_node newArmature(const std::string& name) const
    {
        return appendNamed(skeleton.xml.document_element(), "armature", name);
    }

    void appendImage(pugi::xml_node slot, const RigNode& layer, const Piece& piece) const
    {
        // Several slots may show one picture; the first to bring the name stores it and later ones
        // only refer to it.
        skeleton.pictures.try_emplace(piece.picture.name, piece.picture);
        auto image = appendNamed(slot, "image", piece.picture.name);
        const bool flipped = layer.mirrored && layer.flips;
        // A mirrored layer's piece is drawn on the other side, so its joint is at -pivot.x. With
        // box.x = -20 and pivot.x = 12, left is -8; a flipped image then starts at 8 and runs
        // leftwards.
        const double left = piece.box.x - (layer.mirrored ? -layer.pivot.x : layer.pivot.x);
        setAttribute(image, "x", flipped ? -left : left);
        setAttribute(image, "y", piece.box.y - layer.pivot.y);
        if (flipped)
            setAttribute(image, "scaleX", -1.0);
    }

    /// Gives the slot each piece once, and each label the key that shows its piece.
    void fillLayer(pugi::xml_node slot, const RigNode& layer, const Choices& choices) const
    {
        const auto pieces = jobs.map(
            layer.name, choices, [&](const Choice& choice) { return wardrobe.piece(choice.look, layer, choice.hand); });
        setAttribute(slot, "display", -1.0);
        std::map<const Piece*, int> displays{{nullptr, -1}};
        for (std::size_t index = 0; index < choices.size(); ++index) {
            // Pieces are told apart by address. The size is read before the insertion and includes
            // the null entry, so pieces P, null, P, Q get 0, -1, 0, 1, which match the places of
            // their images in the slot.
            const auto [display, isNew] = displays.emplace(pieces[index], displays.size() - 1);
            if (isNew)
                appendImage(slot, layer, *pieces[index]);
            const auto label = slot.parent().find_child_by_attribute("animation", "name", choices[index].label.c_str());
            appendKey(label, "slot", layer.name, "display", display->second);
        }
    }

    void fillFaceLayer(pugi::xml_node slot, const RigNode& layer) const
    {
        setAttribute(slot, "display", layer.hidden ? -1.0 : 0.0);
        for (std::size_t display = 0; display < layer.groups.size(); ++display) {
            const Piece* piece = wardrobe.piece(wardrobe.face(), layer, 'a', display);
            // The display number is the index of the group, so a gap would shift every later
            // image; hence a missing piece is thrown rather than skipped.
            if (!piece)
                throw BakeError(wardrobe.face().drawing, "has nothing in \"" + layer.groups[display] + "\"");
            appendImage(slot, layer, *piece);
        }
    }

    /// Each pair of lips is an armature of its own, whose labels are the colours.
    void fillLips(pugi::xml_node slot, const RigNode& part, const RigNode& layer) const
    {
        // The item is counted along with the labels and serves as both id and display number, so
        // the ids of the lips must run from 0 without gaps in label order.
        int item = 0;
        for (const auto& label : slot.parent().children("animation")) {
            Choices colours;
            for (int colour = 0; colour < LIP_COLOURS; ++colour)
                colours.push_back({"i" + std::to_string(colour + 1), wardrobe.look(Category::Lips, item, colour)});
            RigNode coloured = part;
            // As Role::Item its layers go to fillLayer; with Role::Lips hang would call this
            // method again without end.
            coloured.role = Role::Item;
            hang(slot, coloured, part.name + "." + label.attribute("name").value(), colours);
            appendKey(label, "slot", layer.name, "display", item++);
        }
    }

    void hang(pugi::xml_node holder, const RigNode& part, const std::string& name, const Choices& choices) const
    {
        setAttribute(holder.append_child("child"), "armature", name);
        auto armature = newArmature(name);
        for (const RigNode& child : part.children)
            appendBone(armature, child.name, child.pivot, part.pivot);
        std::vector<pugi::xml_node> slots;
        for (const RigNode& child : part.children)
            slots.push_back(appendSlot(armature, child.name));
        // The labels must be there before the layers are filled, for fillLayer and fillLips look
        // them up.
        for (const Choice& choice : choices)
            appendStill(armature, choice.label);
        if (part.role == Role::Stance) {
            appendStill(armature, "A");
            const auto turned = appendStill(armature, "B");
            for (const RigNode& child : part.children)
                appendKey(turned, "bone", child.name, "rotation", part.turn);
        }

        for (std::size_t index = 0; index < slots.size(); ++index) {
            const RigNode& child = part.children[index];
            if (child.role != Role::Layer)
                hang(slots[index], child, name + "." + child.name, choicesOf(child, wardrobe));
            else if (part.role == Role::Face)
                fillFaceLayer(slots[index], child);
            else if (part.role == Role::Lips)
                fillLips(slots[index], part, child);
            else
                fillLayer(slots[index], child, choices);
        }
    }
};

} // namespace

DollSkeleton DollSkeleton::build(const Wardrobe& wardrobe, Jobs& jobs)
{
    DollSkeleton skeleton;
    // The root has to exist first, because newArmature appends to it.
    appendNamed(skeleton.xml, "skeleton", "ivel");
    const SkeletonWriter writer{wardrobe, jobs, skeleton};
    const Rig& rig = wardrobe.rig();

    auto doll = writer.newArmature("A_ivel");
    for (const Rig::Bone& bone : rig.bones) {
        const Rig::Bone* parent = rig.findBone(bone.parent);
        // A bone without a parent is measured from itself and so lands on (0, 0).
        appendBone(doll, bone.name, bone.pivot, parent ? parent->pivot : bone.pivot);
        if (parent)
            setAttribute(doll.last_child(), "parent", bone.parent);
    }
    for (const RigNode& part : rig.parts)
        writer.hang(appendSlot(doll, part.name), part, part.name, choicesOf(part, wardrobe));
    return skeleton;
}

pugi::xml_node appendNamed(pugi::xml_node parent, const char* element, const std::string& name)
{
    auto node = parent.append_child(element);
    setAttribute(node, "name", name);
    return node;
}

pugi::xml_node appendStill(pugi::xml_node armature, const std::string& label)
{
    auto still = appendNamed(armature, "animation", label);
    setAttribute(still, "duration", 0.0);
    return still;
}

} // namespace ivel::bake
