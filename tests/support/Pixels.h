#pragma once

#include "engine/Color.h"

#include <cstdlib>

namespace ivel::test {

/// How far apart two colours lie: the sum of their channels' differences, alpha aside.
inline int distance(Pixel a, Pixel b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

} // namespace ivel::test
