/*
 * Turns characters into glyphs, glyphs into lines, and makes the result fit a box. The constructor
 * does all the work in order: it cleans the text, shapes it, breaks it, shrinks the size until it
 * fits, and as a last resort cuts it. Drawing and caret queries then read the finished lines.
 * Glyph measures are shares of the font size, and glyphs and lines both point back to character
 * indexes, which is how carets and touches find their place.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Fonts.h"

#include <algorithm>
#include <utility>

namespace ivel {

namespace {

// In shares of the font size. They are the same for all faces, so a line keeps its place whatever it falls back to.
constexpr float LINE_HEIGHT = 1.25f;
// From the top of a line down to its baseline.
constexpr float BASELINE = 0.98f;
constexpr float SMALLEST_SIZE = 0.55f;
constexpr float SHRINK_STEP = 0.95f;

/// No field could show more, and a server's text may be of any length.
constexpr std::size_t MOST_CHARACTERS = 2000;

constexpr std::u32string_view NEVER_BEGINS_A_LINE =
    U" .,!?:;)]}~…、。，．・：；？！ー〜～）」』】〉》々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ";
constexpr std::u32string_view NEVER_ENDS_A_LINE = U"([{（「『【〈《";

bool isBlank(char32_t character)
{
    return character == U' ' || character == U'\u3000';
}

/// Kana, ideographs and full-width forms. Hangul is not among them: Korean breaks between words.
bool isWrittenWithoutBlanks(char32_t character)
{
    return (character >= 0x3000 && character <= 0x30FF) || (character >= 0x3400 && character <= 0x9FFF) ||
           (character >= 0xFF00 && character <= 0xFF9F);
}

bool canBreakBetween(char32_t before, char32_t after)
{
    // In a run of blanks the break comes after the last one, so the blanks stay at the end of the
    // line and none begins the next.
    if (isBlank(before))
        return !isBlank(after);
    // One side from a script without blanks is enough, unless punctuation forbids it: a line may
    // break between two ideographs, but not before a closing bracket or after an opening one.
    return (isWrittenWithoutBlanks(before) || isWrittenWithoutBlanks(after)) &&
           NEVER_BEGINS_A_LINE.find(after) == std::u32string_view::npos &&
           NEVER_ENDS_A_LINE.find(before) == std::u32string_view::npos;
}

/// How much of the spare room lies before the text. Both alignments count start, centre, end.
template <class Align>
float shareBefore(Align align)
{
    return static_cast<float>(align) / 2;
}

} // namespace

TextLayout::TextLayout(std::u32string text, const TextFormat& format, Point box)
    : _text(std::move(text)), _format(format), _box(box), _size(format.size)
{
    _text.resize(std::min(_text.size(), MOST_CHARACTERS));
    // Control characters are replaced one for one and not removed, so indexes into the text still
    // match the caller's.
    for (char32_t& character : _text) {
        const bool endsLine = character == U'\n' || character == U'\r';
        if (character < U' ')
            character = endsLine && format.wrap ? U'\n' : U' ';
    }
    shape();
    breakLines();
    // A new size needs new line breaks but no new shaping. The limit allows eleven steps, to about
    // 0.57 of the format's size: 20 can go down to about 11.4.
    while (!fits() && _size * SHRINK_STEP >= format.size * SMALLEST_SIZE) {
        _size *= SHRINK_STEP;
        breakLines();
    }
    if (!fits())
        cutShort();
}

Rect TextLayout::bounds() const
{
    std::optional<Rect> all;
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        const Point origin = originOf(i);
        const Rect line{origin.x, origin.y, _lines[i].width, lineHeight()};
        all = all ? all->united(line) : line;
    }
    return all.value_or(Rect{});
}

Rect TextLayout::caretAt(std::size_t character) const
{
    // There is at least one line, and the first begins with character 0, so the search ends. An
    // index where a line begins gives the start of that line: in "ab\ncd", 2 is the end of the
    // first line and 3 the start of the second.
    std::size_t line = _lines.size() - 1;
    while (_lines[line].character > character)
        --line;
    Point pen = originOf(line);
    for (std::size_t i = _lines[line].first; i < _lines[line].end && _glyphs[i].character < character; ++i)
        pen.x += _glyphs[i].advance * _size;
    // Blanks at the end of a line may run past the box, and the caret is held at its edge.
    return {std::min(pen.x, _box.x), pen.y, 0, lineHeight()};
}

std::size_t TextLayout::characterAt(Point point) const
{
    // Compares height first and sideways distance second, so a touch picks the nearest line and
    // then the nearest place in it.
    const auto remoteness = [&](std::size_t character) {
        const Point way = caretAt(character).centre() - point;
        return std::pair(std::abs(way.y), std::abs(way.x));
    };
    std::size_t nearest = 0;
    // Runs up to the text's size, as the caret may stand behind the last character. Of equally
    // near places the later one wins.
    for (std::size_t character = 1; character <= _text.size(); ++character)
        if (remoteness(character) <= remoteness(nearest))
            nearest = character;
    return nearest;
}

void TextLayout::draw(Bitmap& target, Point origin, float density) const
{
    for (std::size_t line = 0; line < _lines.size(); ++line) {
        Point pen = originOf(line) + Point{0, _size * BASELINE} - origin;
        for (std::size_t i = _lines[line].first; i < _lines[line].end; ++i) {
            // Line feeds, the glyphs without a face, lie outside the range of each line, so no
            // check for null is needed.
            const Glyph& glyph = _glyphs[i];
            glyph.face->draw(glyph.id, (pen + glyph.offset * _size) * density, _size * density,
                             _format.bold && !glyph.face->isBold(), target);
            pen.x += glyph.advance * _size;
        }
    }
}

void TextLayout::shape()
{
    std::vector<const Face*> faces;
    for (const char32_t character : _text)
        faces.push_back(character == U'\n' ? nullptr : Fonts::current().faceFor(_format.font, _format.bold, character));

    _glyphs.clear();
    for (std::size_t first = 0, end = 0; first < _text.size(); first = end) {
        end = first + 1;
        if (_text[first] == U'\n')
            _glyphs.push_back({.character = first});
        if (!faces[first])
            continue;
        // Neighbours with the same face are shaped in one run. A line feed has a null face here,
        // so it ends a run.
        while (end < _text.size() && faces[end] == faces[first])
            ++end;
        faces[first]->shape(_text, first, end - first, _glyphs);
    }
}

void TextLayout::breakLines()
{
    _lines.clear();
    std::size_t first = 0;
    std::size_t firstCharacter = 0;
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < _glyphs.size();) {
        const char32_t character = _text[_glyphs[i].character];
        // A break found in an earlier line is not reset, but it is never greater than `first` and
        // so is ignored below.
        if (i > first && canBreakBetween(_text[_glyphs[i - 1].character], character))
            lastBreak = i;
        width += _glyphs[i].advance * _size;
        if (character == U'\n') {
            addLine(first, i, std::exchange(firstCharacter, _glyphs[i].character + 1));
            first = ++i;
            width = 0;
        } else if (_format.wrap && width > _box.x && i > first && !isBlank(character)) {
            // Goes back to the last allowed break, or splits the word here if the line has none.
            // With glyphs 10 wide and a box of 50, "abc defg" overflows at e and goes back to d,
            // which is then measured again on the new line. As `i` is beyond `first`, each line
            // takes at least one glyph and the loop moves on.
            i = lastBreak > first ? lastBreak : i;
            addLine(first, i, std::exchange(firstCharacter, _glyphs[i].character));
            first = i;
            width = 0;
        } else {
            ++i;
        }
    }
    // Runs for an empty text and after a final line feed too, which gives the caret an empty line
    // to stand on.
    addLine(first, _glyphs.size(), firstCharacter);
}

void TextLayout::addLine(std::size_t first, std::size_t end, std::size_t character)
{
    Line line{first, end, character};
    float pen = 0;
    for (std::size_t i = first; i < end; ++i) {
        pen += _glyphs[i].advance * _size;
        if (!isBlank(_text[_glyphs[i].character]))
            line.width = pen;
    }
    _lines.push_back(line);
}

bool TextLayout::fits() const
{
    // The room above the first line and below the last holds no ink, and may be given up.
    const float height = lineHeight() * static_cast<float>(_lines.size() - 1) + _size;
    // Two lines at size 20 count as 25 + 20 = 45 high, not 50.
    return height <= _box.y && std::ranges::all_of(_lines, [this](const Line& line) { return line.width <= _box.x; });
}

void TextLayout::cutShort()
{
    const std::u32string whole = _text;
    const auto keep = [&](std::size_t count) {
        _text = whole.substr(0, count) + U'…';
        shape();
        breakLines();
        return fits();
    };
    // A binary search in which `tooMany` is known not to fit, while 0 is taken without a test. If
    // 6 of 10 characters fit, it tries 5, 7 and 6.
    std::size_t fitting = 0;
    for (std::size_t tooMany = whole.size(); fitting + 1 < tooMany;) {
        const std::size_t middle = (fitting + tooMany) / 2;
        (keep(middle) ? fitting : tooMany) = middle;
    }
    // The last try may have been one that did not fit, so the text, glyphs and lines are built
    // once more for the count that was found.
    keep(fitting);
}

float TextLayout::lineHeight() const
{
    return _size * LINE_HEIGHT;
}

Point TextLayout::originOf(std::size_t line) const
{
    const float height = lineHeight() * static_cast<float>(_lines.size());
    // The spare height can be negative, since fits() gives up some room: two centred lines of 25
    // in a box of 45 begin at -2.5.
    return {(_box.x - _lines[line].width) * shareBefore(_format.hAlign),
            (_box.y - height) * shareBefore(_format.vAlign) + lineHeight() * static_cast<float>(line)};
}

} // namespace ivel
