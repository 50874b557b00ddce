#pragma once

#include "engine/Geometry.h"
#include "engine/picture/Bitmap.h"

#include <memory>
#include <string_view>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;

namespace ivel {

class Face;

/// One shaped glyph. Its measures are for a font size of 1.
struct Glyph
{
    const Face* face = nullptr;
    unsigned id = 0;
    /// The index of the character that it stands for.
    std::size_t character = 0;
    float advance = 0;
    Point offset;
};

/// One typeface: it shapes characters into glyphs and draws them.
class Face
{
public:
    /// Takes over the FreeType face.
    explicit Face(FT_FaceRec_* face);

    bool has(char32_t character) const;

    /// Appends the glyphs of `text[first, first + count)`.
    void shape(std::u32string_view text, std::size_t first, std::size_t count, std::vector<Glyph>& glyphs) const;

    /// Adds a glyph in white, with its baseline starting at `pen`. `size` is in pixels; `thicken` is for bold text in
    /// a face that has no bold form.
    void draw(unsigned glyph, Point pen, float size, bool thicken, Bitmap& target) const;

    bool isBold() const;

private:
    std::unique_ptr<FT_FaceRec_, int (*)(FT_FaceRec_*)> _face;
    std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> _shaper;
};

} // namespace ivel
