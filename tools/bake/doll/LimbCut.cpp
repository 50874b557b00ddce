#include "bake/doll/LimbCut.h"

#include "bake/core/Text.h"

#include <cmath>

namespace ivel::bake {

namespace {

/// A quarter turn is swept in this many steps, each a copy of the limb seen through a slightly wider wedge, whose tip
/// lies just behind the joint so that the wedges leave no pinhole there.
constexpr int SWEEP_STEPS = 5;
constexpr double SWEEP_STEP = 90.0 / SWEEP_STEPS;
constexpr std::array WEDGES = {"M-.5 0 30-6V6Z", "M.5 0-30-6V6Z"};
/// A side of the limb, parallel to it, runs straight across a wedge and so reaches further from the joint at the
/// wedge's edges than in its middle. Each copy is shrunk towards the joint by as much, so that the round end keeps
/// within the limb's outline instead of standing out in points.
const double WEDGE_SHRINK = std::cos(std::atan(6.0 / 30));

/// Clips the node to an outline given in the joint's own axes, y along the limb.
void clip(Svg& limb, pugi::xml_node node, const Joint& joint, const std::string& outline)
{
    const std::string id = "cut-" + std::to_string(limb.root().select_nodes("//clipPath").size());
    auto clipPath = limb.defs().append_child("clipPath");
    setAttribute(clipPath, "id", id);
    auto path = clipPath.append_child("path");
    setAttribute(path, "d", outline);
    setAttribute(path, "transform",
                 "translate(" + formatNumber(joint.pivot.x) + " " + formatNumber(joint.pivot.y) + ") rotate(" +
                     formatNumber(joint.angle) + ")");
    setAttribute(node, "clip-path", "url(#" + id + ")");
}

pugi::xml_node appendCopyOfLimb(Svg& limb)
{
    auto copy = limb.root().append_child("use");
    setAttribute(copy, "href", "#whole-limb");
    return copy;
}

/// "kept" is 1 for the piece below the joint and -1 for the one above.
void sweepEnd(Svg& limb, const Joint& joint, double kept)
{
    for (std::size_t side = 0; side < WEDGES.size(); ++side) {
        for (int step = 0; step < SWEEP_STEPS; ++step) {
            const double angle = (step + 0.5) * SWEEP_STEP * (side == 0 ? -kept : kept);
            auto copy = appendCopyOfLimb(limb);
            clip(limb, copy, joint, WEDGES[side]);
            const std::string pivot = formatNumber(joint.pivot.x) + " " + formatNumber(joint.pivot.y);
            const std::string back = formatNumber(-joint.pivot.x) + " " + formatNumber(-joint.pivot.y);
            setAttribute(copy, "transform",
                         "rotate(" + formatNumber(angle) + " " + pivot + ") translate(" + pivot + ") scale(" +
                             formatNumber(WEDGE_SHRINK) + ") translate(" + back + ")");
        }
    }
}

} // namespace

void cutLimb(Svg& limb, const RigNode& layer)
{
    if (!layer.from && !layer.to)
        return;

    auto whole = limb.defs().append_child("g");
    setAttribute(whole, "id", "whole-limb");
    for (const auto& drawn : limb.root().select_nodes("*[not(self::defs or self::style)]"))
        whole.append_move(drawn.node());

    auto piece = appendCopyOfLimb(limb);
    for (const auto& [joint, kept] : {std::pair(layer.from, 1.0), std::pair(layer.to, -1.0)}) {
        if (!joint)
            continue;
        const bool isOver = joint->upperIsOver == (kept < 0);
        const double edge = isOver ? -kept * layer.lap : 0;
        piece = wrapInGroup(piece);
        clip(limb, piece, *joint, "M-99 " + formatNumber(edge) + "H99V" + formatNumber(kept * 199) + "H-99Z");
        if (!isOver)
            sweepEnd(limb, *joint, kept);
    }
}

} // namespace ivel::bake
