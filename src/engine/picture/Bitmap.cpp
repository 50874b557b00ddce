/*
 * Composes, crops, mirrors and resizes pixel pictures in memory. Drawing clips the source to the
 * target, and cropping relies on that by drawing the picture at a negative offset onto a new one.
 * Resizing blends the four nearest source pixels, first along the rows and then between them.
 */
#include "engine/picture/Bitmap.h"

#include <algorithm>

namespace ivel {

namespace {

/// The two source pixels that a stretched pixel lies between, and the second one's share of 255.
struct Between
{
    Between(int position, int count, int sourceCount)
    {
        const double last = sourceCount - 1;
        // Pixel centres are matched, not corners. Stretching 2 pixels to 4, position 1 gives 1.5 *
        // 2 / 4 - 0.5 = 0.25, so first is 0, second 1 and share 63. The clamp repeats the edge
        // pixels.
        const double centre = std::clamp((position + 0.5) * sourceCount / count - 0.5, 0.0, last);
        first = static_cast<int>(centre);
        second = std::min(first + 1, sourceCount - 1);
        share = static_cast<unsigned>((centre - first) * 255);
    }

    Pixel mix(Pixel a, Pixel b) const
    {
        const auto channel = [this](unsigned x, unsigned y) {
            // The weights add up to 255, so the result fits a byte; 127 makes the division round
            // to nearest.
            return static_cast<std::uint8_t>((x * (255 - share) + y * share + 127) / 255);
        };
        return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
    }

    int first;
    int second;
    unsigned share;
};

} // namespace

// The pixel count is worked out from the clamped sizes, so both must be initialised before the
// pixels.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _pixels(index(0, _height), fill)
{}

void Bitmap::draw(const Bitmap& source, int x, int y)
{
    const int right = std::min(x + source._width, _width);
    const int bottom = std::min(y + source._height, _height);
    for (int row = std::max(y, 0); row < bottom; ++row) {
        for (int column = std::max(x, 0); column < right; ++column) {
            const Pixel above = source.at(column - x, row - y);
            // Opaque pixels replace what is below without the cost of blending.
            at(column, row) = above.a == 255 ? above : above.over(at(column, row));
        }
    }
}

Bitmap Bitmap::cropped(const PixelRect& region, Pixel backdrop) const
{
    Bitmap result(region.width, region.height, backdrop);
    // Source column region.x lands on column 0. Parts of the region beyond the picture keep the
    // backdrop.
    result.draw(*this, -region.x, -region.y);
    return result;
}

Bitmap Bitmap::mirrored() const
{
    Bitmap result = *this;
    for (int row = 0; row < _height; ++row)
        std::ranges::reverse(result.pixels().subspan(index(0, row), _width));
    return result;
}

Bitmap Bitmap::resized(int width, int height) const
{
    Bitmap result(width, height);
    // There is no source pixel to read, so the result keeps its initial fill.
    if (empty())
        return result;
    for (int y = 0; y < height; ++y) {
        const Between rows(y, height, _height);
        for (int x = 0; x < width; ++x) {
            const Between columns(x, width, _width);
            const auto inRow = [&](int row) { return columns.mix(at(columns.first, row), at(columns.second, row)); };
            result.at(x, y) = rows.mix(inRow(rows.first), inRow(rows.second));
        }
    }
    return result;
}

} // namespace ivel
