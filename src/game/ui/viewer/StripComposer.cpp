#include "game/ui/viewer/StripComposer.h"

#include "game/objects/CartoonData.h"
#include "game/ui/PopCartoonDeco.h"
#include "game/ui/viewer/StripView.h"

namespace ivel {
namespace {

constexpr PixelSize PANEL = CartoonData::PANEL_SIZE;
constexpr int STAMP_X = 10;
constexpr int STAMP_Y = 220;

} // namespace

Bitmap StripComposer::compose(std::span<const Bitmap> panels, const PopCartoonDeco& stickers) const
{
    const auto count = static_cast<int>(panels.size());
    Bitmap strip(PANEL.width, PANEL.height * count);
    for (int i = 0; i < count; ++i) {
        // Each is decorated by itself, so that a sticker is cut off at its panel's edge.
        Bitmap panel = panels[i];
        const Rect shown = StripView::panelArea(i);
        for (const PlacedSticker& sticker : stickers.getDecoList(shown.x, shown.y, shown.bottom()))
            _sheet.drawSticker(panel, sticker);
        if (i == 0)
            _sheet.drawStamp(panel, STAMP_X, STAMP_Y);
        strip.draw(panel, 0, PANEL.height * i);
    }
    return strip;
}

} // namespace ivel
