/*
 * Holds the pixel work that the other bake steps build on: finding ink, cropping, and blending
 * with clipping.
 */
#include "bake/core/Bitmap.h"

#include <algorithm>

namespace ivel::bake {

Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, fill)
{}

// Needs at least one pixel, as an empty bitmap has no valid range to clamp to.
const Pixel& Bitmap::clampedAt(int x, int y) const
{
    return at(std::clamp(x, 0, _width - 1), std::clamp(y, 0, _height - 1));
}

// The right and bottom edges are exclusive: a single pixel at 3, 5 gives {3, 5, 1, 1}. So right
// stays 0 only when nothing was found.
PixelRect Bitmap::inkBounds() const
{
    int left = _width;
    int top = _height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (at(x, y).a == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

// The area must lie inside the bitmap; it is not clamped.
Bitmap Bitmap::cropped(const PixelRect& area) const
{
    Bitmap result(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        std::copy_n(&at(area.x, area.y + y), area.width, &result.at(0, y));
    return result;
}

void Bitmap::drawOver(const Bitmap& other, int left, int top)
{
    for (int y = std::max(top, 0); y < std::min(top + other._height, _height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + other._width, _width); ++x) {
            const Pixel& over = other.at(x - left, y - top);
            Pixel& under = at(x, y);
            // Adding 127 rounds to the nearest: 200 at alpha 128 over 100 gives 38427 / 255 = 150.
            // The alpha below is left as it is.
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
                under.*channel = (over.*channel * over.a + under.*channel * (255 - over.a) + 127) / 255;
        }
    }
}

} // namespace ivel::bake
