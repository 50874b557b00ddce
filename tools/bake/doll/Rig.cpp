/*
 * Turns the rig's XML into a list of bones and a tree of parts and layers. What stands in a pair
 * is read twice, the mirrored side first, with the names and the sign of x changed to suit the
 * side. Bones are read before parts, because each top-level part takes its pivot from the bone of
 * its name. Pivots then pass down from part to child unless an element gives its own. A reference
 * to an unknown bone, joint or category ends the load with a BakeError.
 */
#include "bake/doll/Rig.h"

#include "bake/core/BakeError.h"
#include "bake/core/Picture.h"
#include "bake/core/Text.h"
#include "bake/core/Xml.h"

#include <algorithm>

namespace ivel::bake {

namespace {

using namespace std::string_view_literals;

/// The values of "wears" that mean more than the items of the category of that name.
struct Wearing
{
    std::string_view word;
    Role role;
    Category category;
};

// Searched before the category folders, so "top" or "gloves" gets the role given here and not the
// plain Item role of its folder. "shaft" is the way to show a shoe item without the bare foot that
// Role::Shoe allows.
constexpr std::array WEARINGS = std::to_array<Wearing>({
    {"top", Role::Garment, Category::Top},
    {"pants", Role::Garment, Category::Pants},
    {"shoes", Role::Shoe, Category::Shoes},
    {"shaft", Role::Item, Category::Shoes},
    {"hand", Role::Hand, Category::Skin},
    {"gloves", Role::Hand, Category::Gloves},
    {"lips", Role::Lips, Category::Lips},
    {"stance", Role::Stance, Category::Skin},
    {"face", Role::Face, Category::Eyes},
});

/// Calls visit(element, mirrored) for each child, and twice for what stands in a <pair>.
template <class Visit>
void visitSides(const pugi::xml_node& parent, bool mirrored, const Visit& visit)
{
    for (const auto& child : parent.children()) {
        if (child.name() != "pair"sv) {
            // A child keeps its parent's side. The attribute can only switch mirroring on, so a
            // false value inside a mirrored part changes nothing.
            visit(child, mirrored || child.attribute("mirror").as_bool());
            continue;
        }
        // All mirrored members come before the others, which puts them further back in the draw
        // order. Here the side replaces the inherited one.
        for (const bool side : {true, false}) {
            for (const auto& member : child.children())
                visit(member, side);
        }
    }
}

// "?_arm_1" becomes "R_arm_1" when mirrored and "L_arm_1" otherwise. Names without a question mark
// stay the same on both sides.
std::string sided(const pugi::xml_attribute& name, bool mirrored)
{
    std::string text = name.value();
    std::ranges::replace(text, '?', mirrored ? 'R' : 'L');
    return text;
}

class RigReader
{
public:
    explicit RigReader(const Path& file) : _file(file), _document(loadXml(file)) {}

    Rig read() const
    {
        Rig rig;
        visitSides(section("bones"), false, [&](const pugi::xml_node& bone, bool mirrored) {
            const std::string parent = sided(bone.attribute("parent"), mirrored);
            // Called only for its exception: it keeps parents ahead of their children in the list.
            if (!parent.empty())
                pivotOfBone(rig, parent);
            rig.bones.push_back({sided(bone.attribute("name"), mirrored), parent, pivotOf(bone, {}, mirrored)});
        });
        visitSides(section("parts"), false, [&](const pugi::xml_node& part, bool mirrored) {
            rig.parts.push_back(readNode(part, pivotOfBone(rig, sided(part.attribute("name"), mirrored)), mirrored));
        });
        return rig;
    }

private:
    pugi::xml_node section(const char* name) const { return _document.document_element().child(name); }

    double number(const pugi::xml_node& element, const char* name, double fallback = 0) const
    {
        return numberAttribute(element, name, fallback, _file);
    }

    Pivot pivotOfBone(const Rig& rig, const std::string& name) const
    {
        const Rig::Bone* bone = rig.findBone(name);
        if (!bone)
            throw BakeError(_file, "the bone \"" + name + "\" is used before it is declared");
        return bone->pivot;
    }

    // The inherited x already has its sign, so the fallback is multiplied by the side twice and
    // comes out unchanged: -20 stays -20. An x of 20 in the file becomes -20 when mirrored.
    Pivot pivotOf(const pugi::xml_node& element, Pivot inherited, bool mirrored) const
    {
        const double side = mirrored ? -1 : 1;
        return {side * number(element, "x", side * inherited.x), number(element, "y", inherited.y)};
    }

    Wearing wearingOf(std::string_view word) const
    {
        if (const auto special = std::ranges::find(WEARINGS, word, &Wearing::word); special != WEARINGS.end())
            return *special;
        const auto info = std::ranges::find(CATEGORIES, word, &CategoryInfo::folder);
        if (info == CATEGORIES.end())
            throw BakeError(_file, "\"" + std::string(word) + "\" is nothing to wear");
        // The word still points at the caller's text, so only the role and category may be kept
        // for longer.
        return {word, Role::Item, info->category};
    }

    std::optional<Joint> jointOf(const pugi::xml_attribute& name) const
    {
        if (!name)
            return {};
        const auto joint = section("joints").find_child_by_attribute("name", name.value());
        if (!joint)
            throw BakeError(_file, std::string("there is no joint \"") + name.value() + "\"");
        // Joints are read unmirrored, even for a mirrored layer. Without an "over" attribute the
        // upper half is not on top, unlike the default in Joint.
        return Joint{name.value(), pivotOf(joint, {}, false), number(joint, "angle"),
                     joint.attribute("over").value() == "upper"sv};
    }

    void readLayer(const pugi::xml_node& element, RigNode& layer) const
    {
        layer.groups = split(element.attribute("group").value());
        if (layer.groups.empty())
            throw BakeError(_file, "a layer names no group");
        // The fallback is the first group's text before its star. It carries no side, so both
        // copies of a paired layer get the same name.
        if (layer.name.empty())
            layer.name = split(layer.groups.front(), "*").front();
        if (const auto tint = element.attribute("tint"))
            layer.tint = wearingOf(tint.value()).category;
        layer.from = jointOf(element.attribute("from"));
        layer.to = jointOf(element.attribute("to"));
        layer.lap = number(element, "lap");
        layer.density = number(element, "density", DEFAULT_DENSITY);
        layer.flips = element.attribute("flip").as_bool(true);
        layer.skirtSide = element.attribute("skirt-side").as_bool();
        layer.hidden = element.attribute("hidden").as_bool();
    }

    RigNode readNode(const pugi::xml_node& element, Pivot inherited, bool mirrored) const
    {
        RigNode node;
        node.name = sided(element.attribute("name"), mirrored);
        node.pivot = pivotOf(element, inherited, mirrored);
        node.mirrored = mirrored;
        // A layer returns before "wears" is read, so it keeps Role::Layer. Any other element must
        // name something to wear, or wearingOf throws.
        if (element.name() == "layer"sv) {
            readLayer(element, node);
            return node;
        }
        const Wearing wearing = wearingOf(element.attribute("wears").value());
        node.role = wearing.role;
        node.category = wearing.category;
        node.turn = number(element, "turn") * (mirrored ? -1 : 1);
        visitSides(element, mirrored, [&](const pugi::xml_node& child, bool side) {
            node.children.push_back(readNode(child, node.pivot, side));
        });
        return node;
    }

    Path _file;
    // The nodes passed around are handles into this document, so it has to outlive the reading.
    pugi::xml_document _document;
};

} // namespace

Rig Rig::load(const Path& file)
{
    return RigReader(file).read();
}

// The first bone of that name wins. The pointer is into the vector and is lost when bones grows.
const Rig::Bone* Rig::findBone(std::string_view name) const
{
    const auto bone = std::ranges::find(bones, name, &Bone::name);
    return bone == bones.end() ? nullptr : &*bone;
}

} // namespace ivel::bake
