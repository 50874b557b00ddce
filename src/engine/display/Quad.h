/*
 * Keeps one coloured rectangle with its corner at its own origin, and uses it for both bounds and
 * painting. A subclass may override the painting and still share the area, so setSize changes what
 * is drawn and measured together.
 */
#pragma once

#include "engine/display/DisplayObject.h"

namespace ivel {

/// A rectangle of one colour.
class Quad : public DisplayObject
{
public:
    Quad(float width, float height, Rgb color = WHITE) : _area{0, 0, width, height}, _color(color) {}

    Rgb color() const { return _color; }
    void setColor(Rgb color) { _color = color; }

    /// Changes the unscaled size.
    void setSize(float width, float height) { _area = {0, 0, width, height}; }

protected:
    const Rect& area() const { return _area; }

    std::optional<Rect> boundsUnder(const Matrix& matrix) const override { return matrix.apply(_area); }
    void paint(Painter& painter, const PaintState& state) const override { painter.fill(state, _area, _color); }

private:
    Rect _area;
    Rgb _color;
};

} // namespace ivel
