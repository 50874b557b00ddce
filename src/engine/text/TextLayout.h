#pragma once

#include "engine/Geometry.h"
#include "engine/picture/Bitmap.h"
#include "engine/text/Face.h"
#include "engine/text/TextFormat.h"

#include <string>
#include <vector>

namespace ivel {

/// A text broken into lines and placed in a box. Lines break at blanks, and between Japanese characters where
/// punctuation allows; a word longer than a line breaks anywhere. Characters that no font has are left out.
class TextLayout
{
public:
    struct Line
    {
        /// Glyphs [first, end).
        std::size_t first = 0;
        std::size_t end = 0;
        /// The index of the character that it begins with.
        std::size_t character = 0;
        /// Without blanks at its end.
        float width = 0;
    };

    TextLayout(std::u32string text, const TextFormat& format, Point box);

    const std::vector<Line>& lines() const { return _lines; }
    /// The font size at which the text fits.
    float size() const { return _size; }

    /// The rectangle around the lines.
    Rect bounds() const;

    /// The caret before a character: a rectangle as high as the line, without width.
    Rect caretAt(std::size_t character) const;
    std::size_t characterAt(Point point) const;

    /// Draws the letters in white, with the point `origin` of the box at the bitmap's top left corner.
    void draw(Bitmap& target, Point origin, float density) const;

private:
    void shape();
    void breakLines();
    void addLine(std::size_t first, std::size_t end, std::size_t character);
    bool fits() const;
    void cutShort();
    float lineHeight() const;
    Point originOf(std::size_t line) const;

    std::u32string _text;
    TextFormat _format;
    Point _box;
    float _size;
    /// A line feed is a glyph without a face.
    std::vector<Glyph> _glyphs;
    std::vector<Line> _lines;
};

} // namespace ivel
