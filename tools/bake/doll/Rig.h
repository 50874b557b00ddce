#pragma once

#include "bake/core/Files.h"
#include "bake/doll/Outfit.h"

#include <optional>

namespace ivel::bake {

inline constexpr std::string_view HAND_SHAPES = "abcd";

struct Pivot
{
    double x = 0;
    double y = 0;
};

/// Where a limb is cut in two.
struct Joint
{
    std::string name;
    Pivot pivot;
    double angle = 0;
    bool upperIsOver = true;
};

/// What the labels of a part choose among.
enum class Role
{
    Item,    ///< the items of its category
    Garment, ///< the same, or the plain garment, or a one-piece
    Shoe,    ///< the same, or the bare foot
    Hand,    ///< an item in each hand shape
    Lips,    ///< an item, and within it a colour
    Stance,  ///< "A" and "B"
    Face,    ///< the expressions
    Layer    ///< no part, but a slot that shows pictures
};

/// A slot with a bone of the same name: a part, which holds further nodes, or a layer.
struct RigNode
{
    std::string name;
    Role role = Role::Layer;
    Category category = Category::Skin;
    Pivot pivot;
    bool mirrored = false;
    double turn = 0; ///< of a leg's inner bones in stance B
    std::vector<RigNode> children;

    std::vector<std::string> groups; ///< one for each display; a final * stands for the hand shape
    std::optional<Category> tint;
    std::optional<Joint> from;
    std::optional<Joint> to;
    double lap = 0;
    double density = 0;
    bool flips = true;      ///< false: moved to the other side, but not mirrored
    bool skirtSide = false; ///< shows the half of a long skirt on its own side, from its joint to the next or the hem
    bool hidden = false;
};

/// The doll's skeleton and draw order, as art/doll/rig.xml gives them. Pivots are in drawing coordinates.
struct Rig
{
    struct Bone
    {
        std::string name;
        std::string parent;
        Pivot pivot;
    };

    std::vector<Bone> bones;    ///< parents first
    std::vector<RigNode> parts; ///< from back to front

    static Rig load(const Path& file);

    /// Null if there is none of the name.
    const Bone* findBone(std::string_view name) const;
};

} // namespace ivel::bake
