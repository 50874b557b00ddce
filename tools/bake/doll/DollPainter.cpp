/*
 * Draws a doll as SVG by walking the rig's tree of parts and layers, with each visible layer
 * becoming an embedded PNG. The transform travels down the walk as text: it starts with the part's
 * chain of bones, gains turns and mirroring on the way, and ends up on the image. The outfit
 * chooses the looks, while the pose chooses displays, hand shapes and leg turns. SVG paints later
 * elements over earlier ones, so the rig's order runs from back to front.
 */
#include "bake/doll/DollPainter.h"

#include "bake/core/Raster.h"
#include "bake/core/Text.h"

#include <algorithm>

#include <glib.h>

namespace ivel::bake {

namespace {

constexpr std::array SIDE_FALLING_HAIRS = {1, 4, 7, 107};

std::string numbers(double first, double second)
{
    return "(" + formatNumber(first) + " " + formatNumber(second) + ")";
}

std::string transformOf(const BonePose& pose, Pivot pivot)
{
    // SVG applies the list from right to left: the pivot goes to the origin, scaling and turning
    // happen there, then it goes back with the pose's offset. With pivot (10, 20) and x = 5 the
    // pivot itself lands on (15, 20). The leading space lets several of these be joined.
    return " translate" + numbers(pivot.x + pose.x, pivot.y + pose.y) + " rotate(" + formatNumber(pose.rotation) +
           ") scale" + numbers(pose.scaleX, pose.scaleY) + " translate" + numbers(-pivot.x, -pivot.y);
}

std::string dataUrl(const Bytes& png)
{
    const std::unique_ptr<gchar, decltype(&g_free)> text(
        g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()), g_free);
    return std::string("data:image/png;base64,") + text.get();
}

/// The filter that multiplies by the colour, as the game's tint does.
std::string tintFilter(Svg& svg, std::uint32_t colour)
{
    // The colour is part of the id, so layers of one colour share a filter: 0x804020 becomes the
    // factors 0.502, 0.251 and 0.1255.
    const std::string id = "tint-" + std::to_string(colour);
    if (!svg.find(id)) {
        auto filter = svg.defs().append_child("filter");
        setAttribute(filter, "id", id);
        // Filters work in linear RGB by default, which would give other products.
        setAttribute(filter, "color-interpolation-filters", "sRGB");
        const auto channel = [&](int shift) { return formatNumber(((colour >> shift) & 0xFF) / 255.0); };
        setAttribute(filter.append_child("feColorMatrix"), "values",
                     channel(16) + " 0 0 0 0 0 " + channel(8) + " 0 0 0 0 0 " + channel(0) + " 0 0 0 0 0 1 0");
    }
    return "url(#" + id + ")";
}

/// One drawing of one doll.
struct Painting
{
    const DollPainter& painter;
    Svg& svg;
    pugi::xml_node group;

    std::string posed(const std::string& bone, Pivot pivot) const
    {
        const auto moved = painter.pose.bones.find(bone);
        return moved == painter.pose.bones.end() ? "" : transformOf(moved->second, pivot);
    }

    std::string chainOf(const std::string& name) const
    {
        // The parent's transform comes first in the text and so acts last, carrying the child
        // along. The recursion ends at a name that is no bone.
        const Rig::Bone* bone = painter.wardrobe.rig().findBone(name);
        return bone ? chainOf(bone->parent) + posed(name, bone->pivot) : "";
    }

    int displayOf(const RigNode& node) const
    {
        // The pose has the last word, even over a hidden node.
        if (const auto chosen = painter.pose.displays.find(node.name); chosen != painter.pose.displays.end())
            return chosen->second;
        const Outfit& outfit = painter.outfit;
        const bool isOtherSide = node.name == (outfit.hairFallsRight ? "Hair_3" : "Hair_4") &&
                                 std::ranges::count(SIDE_FALLING_HAIRS, outfit[Category::Hair]) > 0;
        return node.hidden || isOtherSide ? -1 : 0;
    }

    Look lookOf(const RigNode& part) const
    {
        if (part.role == Role::Face)
            return painter.wardrobe.face();
        // A one-piece item takes over every garment part, whatever the outfit holds for the part's
        // own category.
        const bool isOnePiece = part.role == Role::Garment && painter.outfit[Category::One] != NO_ITEM;
        const Category category = isOnePiece ? Category::One : part.category;
        return painter.wardrobe.look(category, painter.outfit[category], painter.outfit.lipColour);
    }

    void drawLayer(const RigNode& part, const RigNode& layer, std::string transform)
    {
        if (displayOf(layer) < 0 || (painter.filter && !painter.filter(part, layer)))
            return;
        const char hand = layer.mirrored ? painter.pose.rightHand : painter.pose.leftHand;
        const Piece* piece = painter.wardrobe.piece(lookOf(part), layer, hand, displayOf(layer));
        if (!piece)
            return;
        // A mirrored layer's piece lies on the other side, with its joint at -pivot.x. Mirroring
        // at x = 0 or moving by twice the pivot brings it over: -12 becomes 12 either way.
        if (layer.mirrored)
            transform += layer.flips ? " scale(-1 1)" : " translate" + numbers(2 * layer.pivot.x, 0);

        // A copy, since the wardrobe's own picture must keep its density.
        Picture picture = piece->picture;
        picture.density = painter.density;
        auto image = group.append_child("image");
        setAttribute(image, "href", dataUrl(rasteriseToPng(picture, painter.wardrobe.cache())));
        setAttribute(image, "x", piece->box.x);
        setAttribute(image, "y", piece->box.y);
        setAttribute(image, "width", piece->box.width);
        setAttribute(image, "height", piece->box.height);
        if (!transform.empty())
            setAttribute(image, "transform", transform);
        if (layer.tint) {
            const auto colour = layer.tint == Category::Hair ? painter.outfit.hairColour : painter.outfit.eyeColour;
            setAttribute(image, "filter", tintFilter(svg, colour));
        }
    }

    void drawPart(const RigNode& part, std::string transform)
    {
        if (displayOf(part) < 0)
            return;
        if (part.turn != 0 && (part.mirrored ? painter.pose.rightLeg : painter.pose.leftLeg) == 'B')
            transform += transformOf({.rotation = part.turn}, part.pivot);
        for (const RigNode& child : part.children) {
            // Only a face moves its children by bones of their own; elsewhere they share the
            // part's transform.
            const std::string inner = transform + (part.role == Role::Face ? posed(child.name, child.pivot) : "");
            if (child.role == Role::Layer)
                drawLayer(part, child, inner);
            else
                drawPart(child, inner);
        }
    }
};

} // namespace

pugi::xml_node DollPainter::drawInto(Svg& svg, pugi::xml_node parent) const
{
    Painting painting{*this, svg, parent.append_child("g")};
    for (const RigNode& part : wardrobe.rig().parts)
        painting.drawPart(part, painting.chainOf(part.name));
    return painting.group;
}

Svg DollPainter::draw(const Box& view) const
{
    Svg svg(view, wardrobe.dollFile("rig.xml"));
    drawInto(svg, svg.root());
    return svg;
}

} // namespace ivel::bake
