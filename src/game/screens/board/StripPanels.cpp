/*
 * Works out where each panel lies in a strip and cuts the strip up accordingly.
 */
#include "game/screens/board/StripPanels.h"

#include "game/objects/CartoonData.h"

namespace ivel {

namespace {

constexpr PixelSize PANEL = CartoonData::PANEL_SIZE;

} // namespace

PixelRect stripPanel(int index)
{
    return {0, PANEL.height * index, PANEL.width, PANEL.height};
}

std::vector<Bitmap> cutStrip(const Bitmap& strip, int most)
{
    std::vector<Bitmap> panels;
    // A strip two and a half panels high gives three panels, one of exactly two gives two, and an
    // empty one gives none.
    for (int i = 0; i < most && strip.height() > stripPanel(i).y; ++i)
        panels.push_back(strip.cropped(stripPanel(i), Pixel::of(WHITE)));
    return panels;
}

} // namespace ivel
