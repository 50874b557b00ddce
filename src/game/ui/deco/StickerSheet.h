#pragma once

#include "engine/picture/Bitmap.h"
#include "game/ui/deco/PlacedSticker.h"

#include <map>
#include <string_view>

namespace ivel {

/// The stickers and the title stamp as pixels, for the pictures that are saved, shared and entered. The sheet's picture
/// is decoded when it is first needed, and Assets keeps it until its owner calls removeBitmap.
class StickerSheet
{
public:
    /// Both are names of assets.
    StickerSheet(std::string image, std::string_view xml);

    /// `origin` is where the picture's top left corner lies among the sticker's coordinates.
    void drawSticker(Bitmap& picture, const PlacedSticker& sticker, Point origin = {}) const;

    /// The title in the player's language, with its top left corner at (x, y).
    void drawStamp(Bitmap& picture, int x, int y) const;

    /// The stamp for the player's language, in this sheet and in the atlas made from the same drawings.
    std::string stampName() const;

private:
    Bitmap pixelsOf(std::string_view name) const;

    std::string _image;
    std::map<std::string, PixelRect, std::less<>> _imageDic;
};

} // namespace ivel
