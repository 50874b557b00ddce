#pragma once

#include "bake/doll/Wardrobe.h"

namespace ivel::bake {

/// What an animation adds to a bone at rest.
struct BonePose
{
    double rotation = 0; ///< degrees clockwise
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
};

/// One moment of the doll and of her face. Names are those of art/doll/rig.xml; what is left out is at rest.
struct Pose
{
    std::map<std::string, BonePose> bones;
    std::map<std::string, int> displays; ///< by slot; -1 shows nothing
    char leftHand = 'a';
    char rightHand = 'a';
    char leftLeg = 'A';
    char rightLeg = 'A';
};

/// Draws a dressed and posed doll from the same pieces that the game shows, for thumbnails, samples and previews.
struct DollPainter
{
    const Wardrobe& wardrobe;
    Outfit outfit{};
    Pose pose{};
    double density = DEFAULT_DENSITY; ///< of the pieces, in pixels a unit of the doll

    /// If set, only the layers it accepts are drawn; each comes with the part that holds it.
    std::function<bool(const RigNode& part, const RigNode& layer)> filter{};

    /// Appends a group in drawing coordinates (soles at y = 160), which may be given any transform.
    pugi::xml_node drawInto(Svg& svg, pugi::xml_node parent) const;

    Svg draw(const Box& view = DOLL_CANVAS) const;
};

} // namespace ivel::bake
