/*
 * Fills the photo's sticker panel, the extra stickers first and the ordinary ones after them, then
 * lines the cells up. Stickers may be dropped on the photo's fixed rectangle, and closing the
 * panel calls back to the owner.
 */
#include "game/ui/PopDeco.h"

#include "engine/display/Image.h"
#include "game/Assets.h"
#include "game/Game.h"

namespace ivel {

namespace {

constexpr Rect IMG_RECT{125, 47, 507, 339};
constexpr int VIEW_HEIGHT = 469;

/// From this one on, the ordinary stickers are larger than a cell.
constexpr int FIRST_LARGE = 20;
constexpr float LARGE_SCALE = 0.8f;

} // namespace

PopDeco::PopDeco(std::function<void()> showBtn) : StickerPanel(Assets::getPhoto()), _showBtn(std::move(showBtn))
{
    const TextureAtlas& atlas = Assets::getPhoto();
    // 53 less 43 gives ten extra stickers, numbered from 0 on their own.
    for (int extra = 0; extra < DECO_NUM - DECO_ORI_NUM; ++extra)
        addCell(atlas.getTexture("decoExt" + std::to_string(extra), 0)).add<Image>(atlas.getTexture("extIcon", extra));
    for (int number = 0; number < DECO_ORI_NUM; ++number)
        addOrdinaryCell(number);
    lineUpCells(-1, static_cast<float>(VIEW_HEIGHT - Game::adMaskY()));
}

void PopDeco::addOrdinaryCell(int number)
{
    const TextureAtlas& atlas = Assets::getPhoto();
    // The frame names have two digits, so 7 gives decoThumb07 and 12 gives decoThumb12.
    const Texture& sticker = atlas.getTexture((number < 10 ? "decoThumb0" : "decoThumb") + std::to_string(number), 0);
    Sprite& cell = addCell(sticker);
    const Point middle = cell.add<Image>(atlas.getTexture("decoThumbBg0000"))->bounds().centre();
    const auto picture = cell.addAt<Image>(middle, sticker);
    // With its pivot in the middle, the picture stays centred in the cell when it is scaled down.
    picture->centrePivot();
    if (number >= FIRST_LARGE)
        picture->setScale(LARGE_SCALE);
}

Rect PopDeco::dropZone() const
{
    return IMG_RECT;
}

} // namespace ivel
