/*
 * Lays out and rasterises text when it is first needed, and keeps both results until the text or
 * format changes. Painting draws the layout into a bitmap at the scale the text has on the screen,
 * then reuses that picture, tinted with the format's colour, while the scale stays nearly the
 * same.
 */
#include "engine/text/TextField.h"

#include "engine/text/Utf8.h"

namespace ivel {

namespace {

constexpr float LOWEST_DENSITY = 0.25f;
constexpr float HIGHEST_DENSITY = 8;
/// Room for ink that reaches beyond a line's measures, as a share of the font size.
constexpr float OVERHANG = 0.2f;

bool nearlyEqual(float a, float b)
{
    return std::abs(a - b) < 0.01f * b;
}

} // namespace

TextField::TextField(float width, float height, std::string text, TextFormat format)
    : _box{0, 0, width, height}, _text(std::move(text)), _format(std::move(format))
{}

void TextField::setText(std::string text)
{
    // TextInput sets its text again even when just the caret has moved, so equal text keeps its
    // layout and picture.
    if (text == _text)
        return;
    _text = std::move(text);
    invalidate();
}

void TextField::setFormat(TextFormat format)
{
    _format = std::move(format);
    invalidate();
}

const TextLayout& TextField::layout() const
{
    if (!_layout)
        _layout.emplace(decodeUtf8(_text), _format, Point{_box.width, _box.height});
    return *_layout;
}

void TextField::paint(Painter& painter, const PaintState& state) const
{
    const Rect onScreen = state.matrix.apply(_box);
    if (_text.empty() || onScreen.empty() || !onScreen.intersects(state.clip))
        return;

    const float density = std::clamp(state.matrix.largestScale(), LOWEST_DENSITY, HIGHEST_DENSITY);
    // An empty raster has density 0, which is near no density in the allowed range, so the first
    // paint after a reset draws. For a density of 2, a picture made at 1.985 is kept and one made
    // at 1.97 is redrawn.
    if (!nearlyEqual(_raster.density, density)) {
        const Rect area = layout().bounds().grown(layout().size() * OVERHANG);
        // Rounded up so that the right and bottom edges keep their last part of a pixel: 10.2
        // units at density 2 take 21 pixels.
        const auto pixels = [density](float units) { return static_cast<int>(std::ceil(units * density)); };
        Bitmap bitmap(pixels(area.width), pixels(area.height));
        layout().draw(bitmap, {area.x, area.y}, density);
        _raster = {Texture::fromBitmap(std::move(bitmap), density), {area.x, area.y}, density};
    }

    // Starting on a whole pixel keeps the letters as sharp as they were rasterised.
    PaintState placed = state;
    placed.matrix = state.matrix * Matrix::translation(_raster.origin);
    placed.matrix.tx = std::round(placed.matrix.tx);
    placed.matrix.ty = std::round(placed.matrix.ty);
    painter.paint(placed, _raster.texture, _format.color);
}

void TextField::invalidate()
{
    _layout.reset();
    _raster = {};
}

} // namespace ivel
