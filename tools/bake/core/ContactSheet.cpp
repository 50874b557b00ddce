/*
 * Draws each picture as a card with its name beneath, as parallel jobs, then lays the cards out in
 * rows from left to right and blends them onto one sheet.
 */
#include "bake/core/ContactSheet.h"

#include "bake/core/Jobs.h"
#include "bake/core/Raster.h"
#include "bake/core/Svg.h"

#include <algorithm>

namespace ivel::bake {

namespace {

constexpr int ROW_WIDTH = 1700;
constexpr int GAP = 12;
constexpr int CAPTION_HEIGHT = 20;
constexpr int NARROWEST_CAPTION = 104;
constexpr int CAPTION_FONT_SIZE = 13;

// Middling tones, on which both white rims and dark outlines show; the lighter one marks each frame's extent.
constexpr Pixel PAPER{186, 178, 204, 255};
constexpr Pixel FRAME{203, 196, 218, 255};

Picture captionOf(const Picture& picture, int width)
{
    Svg svg({0, 0, static_cast<double>(width), CAPTION_HEIGHT}, picture.source);
    // The prefix has to be declared for the ivel:fit attribute below to be valid XML.
    setAttribute(svg.root(), "xmlns:ivel", "urn:ivel:art");
    auto text = svg.root().append_child("text");
    // This is the baseline: 15 of the 20 units lie above it, and 5 are left for descenders.
    setAttribute(text, "y", CAPTION_FONT_SIZE + 2);
    setAttribute(text, "font-size", CAPTION_FONT_SIZE);
    setAttribute(text, "font-family", "NanumGothic");
    setAttribute(text, "ivel:fit", width - 2);
    text.text() = picture.name.c_str();
    return svg.toPicture(picture.name, 1);
}

Bitmap drawCard(const Picture& picture, const Cache& cache)
{
    const Bitmap pixels = rasterise(picture, cache);
    // A picture 50 pixels wide still gets a card of 104, to give its name room. The opaque paper
    // is what drawOver needs beneath it.
    Bitmap card(std::max(pixels.width(), NARROWEST_CAPTION), pixels.height() + CAPTION_HEIGHT, PAPER);
    card.drawOver(Bitmap(pixels.width(), pixels.height(), FRAME), 0, 0);
    card.drawOver(pixels, 0, 0);
    card.drawOver(rasterise(captionOf(picture, card.width()), cache), 0, pixels.height());
    return card;
}

} // namespace

Bitmap ContactSheet::draw(const Cache& cache, Jobs& jobs) const
{
    const auto cards =
        jobs.map("contact sheet", pictures, [&](const Picture& picture) { return drawCard(picture, cache); });

    std::vector<PixelRect> places;
    int x = GAP;
    int y = GAP;
    int width = GAP;
    int height = GAP;
    for (const Bitmap& card : cards) {
        // Without columns, cards of 800 go two to a row: the second ends at 824 + 800 = 1624, the
        // third would end at 2436. The first card may also count as a full row, which changes
        // nothing, as x and y are still at GAP.
        const bool rowIsFull = columns > 0 ? places.size() % columns == 0 : x + card.width() > ROW_WIDTH;
        if (rowIsFull) {
            x = GAP;
            y = height;
        }
        places.push_back({x, y, card.width(), card.height()});
        x += card.width() + GAP;
        width = std::max(width, x);
        // Follows the lowest card so far, so the next row starts below the tallest one.
        height = std::max(height, y + card.height() + GAP);
    }

    Bitmap sheet(width, height, PAPER);
    for (std::size_t index = 0; index < cards.size(); ++index)
        sheet.drawOver(cards[index], places[index].x, places[index].y);
    return sheet;
}

} // namespace ivel::bake
