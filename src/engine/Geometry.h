/*
 * Points, upright rectangles and affine maps in floats, with y growing downwards. Rectangles are
 * stored as a corner and a size but combined through their edges, by way of `fromEdges`. Matrices
 * act on column points, so in a product the right-hand map works first; `inverted` gives the way
 * back where there is one.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace ivel {

struct Point
{
    float x = 0;
    float y = 0;

    float length() const { return std::hypot(x, y); }

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Rect
{
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect fromEdges(float left, float top, float right, float bottom)
    {
        // Edges that cross give a size of 0 and not a negative one, which is how `intersection`
        // reports rectangles that lie apart: {0, 0, 10, 10} and {20, 0, 5, 5} give {20, 0, 0, 5}.
        return {left, top, std::max(0.f, right - left), std::max(0.f, bottom - top)};
    }

    float right() const { return x + width; }
    float bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    // Written as a negation so that a NaN size counts as empty too.
    bool empty() const { return !(width > 0 && height > 0); }

    // The left and top edges belong to the rectangle, the right and bottom ones do not, so a point
    // on the seam of two neighbours lies in just one of them.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool intersects(const Rect& r) const { return x < r.right() && r.x < right() && y < r.bottom() && r.y < bottom(); }

    Rect intersection(const Rect& r) const
    {
        return fromEdges(std::max(x, r.x), std::max(y, r.y), std::min(right(), r.right()),
                         std::min(bottom(), r.bottom()));
    }

    Rect united(const Rect& r) const
    {
        return fromEdges(std::min(x, r.x), std::min(y, r.y), std::max(right(), r.right()),
                         std::max(bottom(), r.bottom()));
    }

    Rect grown(float margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    bool operator==(const Rect&) const = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix
{
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }

    /// Scales, then turns clockwise by `radians`, then moves to `position`.
    static Matrix placing(Point position, float radians, float scaleX, float scaleY)
    {
        const float cos = radians == 0 ? 1 : std::cos(radians);
        const float sin = radians == 0 ? 0 : std::sin(radians);
        // The x axis goes to (cos, sin), so a quarter turn takes (1, 0) to (0, 1), which is
        // clockwise where y points down.
        return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, position.x, position.y};
    }

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright rectangle around the mapped one.
    Rect apply(const Rect& r) const
    {
        const Point corner = apply(Point{r.x, r.y});
        const Point across{a * r.width, b * r.width};
        const Point down{c * r.height, d * r.height};
        // Each side vector moves the corner only where it is negative. A quarter turn of {0, 0, 4,
        // 2} has across (0, 4) and down (-2, 0), which gives {-2, 0, 2, 4}.
        return {corner.x + std::min(across.x, 0.f) + std::min(down.x, 0.f),
                corner.y + std::min(across.y, 0.f) + std::min(down.y, 0.f), std::abs(across.x) + std::abs(down.x),
                std::abs(across.y) + std::abs(down.y)};
    }

    /// None when the map flattens the plane, as a scale of 0 does.
    std::optional<Matrix> inverted() const
    {
        const float det = a * d - b * c;
        // `isnormal` turns away subnormal, infinite and NaN determinants along with 0, since
        // dividing by them yields no usable map.
        if (!std::isnormal(det))
            return std::nullopt;
        return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    /// The larger of the factors by which the two axes are stretched.
    float largestScale() const { return std::max(std::hypot(a, b), std::hypot(c, d)); }

    /// `inner` first, then `outer`.
    friend Matrix operator*(const Matrix& outer, const Matrix& inner)
    {
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                outer.a * inner.tx + outer.c * inner.ty + outer.tx,
                outer.b * inner.tx + outer.d * inner.ty + outer.ty};
    }
};

} // namespace ivel
