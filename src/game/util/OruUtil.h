#pragma once

#include "engine/picture/Bitmap.h"
#include "game/Run.h"

#include <cmath>
#include <string_view>
#include <utility>

namespace ivel {

/// Small tools that several rooms share.
class OruUtil
{
public:
    OruUtil() = delete;

    /// As many swaps of two random places as the list is long. That is no uniform permutation; mix twice for a
    /// thorough one.
    template <class List>
    static void shuffle(List& list)
    {
        const int count = static_cast<int>(std::size(list));
        for (int swaps = 0; swaps < count; ++swaps) {
            const int first = Run::drawBelow(count);
            const int second = Run::drawBelow(count);
            std::ranges::swap(list[first], list[second]);
        }
    }

    static double getDistance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

    /// An opaque picture of a part of the view, one pixel a stage unit at any window size; `y` counts from the top of
    /// the screen, so callers add SAFE_HEIGHT. The caller hides what must not be in it.
    static Bitmap StageCapture(int x, int y, int width, int height);

    /// By the first character that is no ASCII letter or digit: 0 for Hangul, 2 for any other, 1 when there is none.
    static int h_check(std::string_view text);
};

} // namespace ivel
