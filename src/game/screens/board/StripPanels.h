#pragma once

// How a strip's picture is made up: panels of one size, each below the one before.

#include "engine/picture/Bitmap.h"

#include <vector>

namespace ivel {

/// Where a panel lies in the picture.
PixelRect stripPanel(int index);

/// The panels that the picture reaches into, but no more than `most`. What it leaves uncovered is white.
std::vector<Bitmap> cutStrip(const Bitmap& strip, int most);

} // namespace ivel
