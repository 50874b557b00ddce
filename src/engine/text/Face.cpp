/*
 * Turns characters into glyphs with HarfBuzz and paints single glyphs with FreeType, both from the
 * same font face. Shaping is done in the font's own units and divided by the em, so one result
 * serves all sizes. Drawing sets the size and loads the glyph in the shared FreeType face, so
 * despite being const it must not run on two threads at once for one face.
 */
#include "engine/text/Face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ft.h>

namespace ivel {

namespace {

/// FreeType measures in 64ths of a pixel.
FT_Pos fixed(float pixels)
{
    return std::lround(pixels * 64);
}

hb_font_t* shaperOf(FT_Face face)
{
    // The tables take their own reference to the FreeType face, and the shaper one to the tables,
    // so ours can be dropped below.
    hb_face_t* tables = hb_ft_face_create_referenced(face);
    hb_font_t* shaper = hb_font_create(tables);
    hb_face_destroy(tables);
    return shaper;
}

} // namespace

Face::Face(FT_Face face) : _face(face, FT_Done_Face), _shaper(shaperOf(face), hb_font_destroy) {}

bool Face::has(char32_t character) const
{
    return FT_Get_Char_Index(_face.get(), character) != 0;
}

bool Face::isBold() const
{
    return (_face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
}

void Face::shape(std::u32string_view text, std::size_t first, std::size_t count, std::vector<Glyph>& glyphs) const
{
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    // The whole text is handed over, not just the range, so that the shaper sees the neighbouring
    // characters and cluster counts from the start of the text.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), first, static_cast<int>(count));
    // Set before the guess, which fills in only what is still unset.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_shaper.get(), buffer.get(), nullptr, 0);

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &length);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const auto inEms = [this](hb_position_t units) {
        return static_cast<float>(units) / static_cast<float>(_face->units_per_EM);
    };
    // Glyph 0 stands for a character that the font lacks and is left out. The vertical offset
    // changes sign because HarfBuzz counts upwards.
    for (unsigned i = 0; i < length; ++i)
        if (infos[i].codepoint != 0)
            glyphs.push_back({this, infos[i].codepoint, infos[i].cluster, inEms(places[i].x_advance),
                              Point{inEms(places[i].x_offset), -inEms(places[i].y_offset)}});
}

void Face::draw(unsigned glyph, Point pen, float size, bool thicken, Bitmap& target) const
{
    constexpr float THICKENING = 0.035f;
    FT_Face face = _face.get();
    // The baseline snaps to a whole row, but the fraction across is kept: a pen at 10.3 draws at
    // 10 with the outline moved by 19/64.
    const Point whole{std::floor(pen.x), std::round(pen.y)};
    // With no resolution given FreeType assumes 72 dpi, where a point is a pixel.
    FT_Set_Char_Size(face, 0, fixed(size), 0, 0);
    // Embedded bitmaps are refused because the steps below work on an outline.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return;
    FT_GlyphSlot slot = face->glyph;
    if (thicken)
        FT_Outline_Embolden(&slot->outline, fixed(size * THICKENING));
    FT_Outline_Translate(&slot->outline, fixed(pen.x - whole.x), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return;

    Bitmap ink(static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows));
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) {
            // Rows are pitch bytes apart, which may be more than the width.
            const std::uint8_t cover = slot->bitmap.buffer[y * slot->bitmap.pitch + x];
            ink.at(x, y) = {cover, cover, cover, cover};
        }
    }
    // bitmap_top is the distance from the baseline up to the first row, hence the minus.
    target.draw(ink, static_cast<int>(whole.x) + slot->bitmap_left, static_cast<int>(whole.y) - slot->bitmap_top);
}

} // namespace ivel
