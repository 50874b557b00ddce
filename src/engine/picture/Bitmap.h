#pragma once

#include "engine/Color.h"

#include <span>
#include <vector>

namespace ivel {

struct PixelSize
{
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// A rectangle of whole pixels.
struct PixelRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// A picture in memory, rows from the top, with premultiplied alpha.
class Bitmap
{
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    int width() const { return _width; }
    int height() const { return _height; }
    PixelSize size() const { return {_width, _height}; }
    bool empty() const { return _pixels.empty(); }

    Pixel& at(int x, int y) { return _pixels[index(x, y)]; }
    const Pixel& at(int x, int y) const { return _pixels[index(x, y)]; }
    std::span<Pixel> pixels() { return _pixels; }
    std::span<const Pixel> pixels() const { return _pixels; }

    /// Lays `source` over this picture with its top left corner at (x, y); what falls outside is cut off.
    void draw(const Bitmap& source, int x, int y);

    /// The region laid over `backdrop`, which also shows wherever the region leaves this picture.
    Bitmap cropped(const PixelRect& region, Pixel backdrop = {}) const;

    /// Left and right swapped.
    Bitmap mirrored() const;

    /// Stretched with bilinear smoothing.
    Bitmap resized(int width, int height) const;

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * _width + x; }

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace ivel
