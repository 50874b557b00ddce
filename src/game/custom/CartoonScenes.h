// The twelve scenes of the cartoon maker. Scene s brings the background s and the pose "c" followed by s + 1.
#pragma once

#include "engine/Geometry.h"
#include "game/custom/InGameConst.h"

#include <array>

namespace ivel {

/// In panel coordinates. The thumbnails in art/atlases/cartoon/scenes/ repeat these placements.
struct CartoonScene
{
    Point charPos;
    double charScale;
    Point boxPos;
    int boxShape;
    /// -1 mirrors the balloon's picture.
    float boxDirection;
};

inline constexpr std::array<CartoonScene, InGameConst::CARTOON_BG_NUM> CARTOON_SCENES{{
    {{70, 165}, 1.05, {-105, 80}, 0, 1},
    {{70, 140}, 1.17, {-115, 70}, 0, 1},
    {{0, 190}, 1.28, {-110, 60}, 0, 1},
    {{-60, 158}, 1.1, {110, 78}, 0, 1},
    {{70, 190}, 1.35, {-120, 70}, 3, 1},
    {{-60, 180}, 1.3, {110, 80}, 3, 1},
    {{-85, 175}, 1.15, {105, 78}, 0, -1},
    {{60, 200}, 1.55, {-110, 80}, 0, -1},
    {{75, 180}, 1.3, {-110, 78}, 1, 1},
    {{-70, 190}, 1.3, {110, 75}, 1, 1},
    {{-90, 190}, 1.4, {100, 90}, 2, 1},
    {{90, 180}, 1.3, {-110, 78}, 2, 1},
}};

} // namespace ivel
