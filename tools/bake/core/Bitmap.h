#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ivel::bake {

/// A colour with straight alpha, laid out as PNG and OpenGL have it.
struct Pixel
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

struct PixelRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool operator==(const PixelRect&) const = default;
};

/// Pixels in memory, row by row from the top.
class Bitmap
{
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    int width() const { return _width; }
    int height() const { return _height; }
    std::span<Pixel> pixels() { return _pixels; }
    std::span<const Pixel> pixels() const { return _pixels; }
    Pixel& at(int x, int y) { return _pixels[y * _width + x]; }
    const Pixel& at(int x, int y) const { return _pixels[y * _width + x]; }

    /// Beyond an edge, the nearest pixel inside.
    const Pixel& clampedAt(int x, int y) const;

    /// The least rectangle around all that is not transparent; empty if there is nothing.
    PixelRect inkBounds() const;

    Bitmap cropped(const PixelRect& area) const;

    /// Blends another bitmap over this one, which must be opaque there. What falls outside is cut off.
    void drawOver(const Bitmap& other, int left, int top);

    bool operator==(const Bitmap&) const = default;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace ivel::bake
