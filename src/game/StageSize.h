#pragma once

// The design area, in stage units. It is stretched over the whole screen.

#include "engine/Geometry.h"

namespace ivel {

inline constexpr float STAGE_WIDTH = 800;
inline constexpr float STAGE_HEIGHT = 480;
inline constexpr Point STAGE_CENTRE{STAGE_WIDTH / 2, STAGE_HEIGHT / 2};

} // namespace ivel
