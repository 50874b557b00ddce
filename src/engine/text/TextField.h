#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/text/TextFormat.h"
#include "engine/text/TextLayout.h"

#include <optional>
#include <string>

namespace ivel {

/// UTF-8 text in a box. It is rasterised at the size it has on the screen, and always fits: text that is too long is
/// set smaller, and in the end cut short with an ellipsis.
class TextField : public DisplayObject
{
public:
    TextField(float width, float height, std::string text = {}, TextFormat format = {});

    const std::string& text() const { return _text; }
    void setText(std::string text);

    const TextFormat& format() const { return _format; }
    void setFormat(TextFormat format);
    void setColor(Rgb color) { _format.color = color; }

    const TextLayout& layout() const;

protected:
    std::optional<Rect> boundsUnder(const Matrix& matrix) const override { return matrix.apply(_box); }
    void paint(Painter& painter, const PaintState& state) const override;

private:
    /// The letters in white, so that a change of colour needs no new picture.
    struct Raster
    {
        Texture texture;
        Point origin;
        float density = 0;
    };

    void invalidate();

    Rect _box;
    std::string _text;
    TextFormat _format;
    mutable std::optional<TextLayout> _layout;
    mutable Raster _raster;
};

} // namespace ivel
