/*
 * Fills the strip's sticker panel and hands back the placed stickers one strip panel at a time.
 * Placed stickers share the coordinates of the whole strip, so getDecoList() picks those near one
 * panel and converts them to that panel's picture.
 */
#include "game/ui/PopCartoonDeco.h"

#include "engine/display/Image.h"
#include "game/Assets.h"
#include "game/Game.h"

namespace ivel {

namespace {

constexpr float CELL_STEP = 102;
constexpr int VIEW_HEIGHT = 479;

constexpr Point ZONE_CORNER{27, 100};
constexpr float ZONE_WIDTH = 507;

/// A sticker this close to a panel reaches into it.
constexpr float REACH = 20;
/// From a panel on the screen to its picture.
constexpr float PICTURE_SCALE = 0.85f;

} // namespace

PopCartoonDeco::PopCartoonDeco(Host& host) : StickerPanel(Assets::getCartoonView()), _host(host)
{
    const TextureAtlas& atlas = Assets::getCartoonView();
    for (int cell = 0; cell < DECO_NUM; ++cell)
        addCell(atlas.getTexture("realDeco" + std::to_string(cell), 0)).add<Image>(atlas.getTexture("thumbBg", cell));
    lineUpCells(CELL_STEP, static_cast<float>(VIEW_HEIGHT - Game::adMaskY()));
}

std::vector<PlacedSticker> PopCartoonDeco::getDecoList(float left, float top, float bottom) const
{
    std::vector<PlacedSticker> list;
    for (PlacedSticker& sticker : StickerPanel::getDecoList()) {
        // A sticker across the border of two panels is listed for both. With edges 100 and 400,
        // centres from 80 to 420 pass.
        if (sticker.centre.y < top - REACH || sticker.centre.y > bottom + REACH)
            continue;
        // With left 27 and top 100, a centre at (127, 200) becomes (85, 85).
        sticker.centre = (sticker.centre - Point{left, top}) * PICTURE_SCALE;
        list.push_back(std::move(sticker));
    }
    return list;
}

Rect PopCartoonDeco::dropZone() const
{
    // The zone ends where the strip ends: a height of 1000 leaves 900 below the corner.
    return {ZONE_CORNER.x, ZONE_CORNER.y, ZONE_WIDTH, _host.stripHeight() - ZONE_CORNER.y};
}

} // namespace ivel
