#pragma once

#include "engine/picture/Bitmap.h"
#include "game/ui/deco/StickerSheet.h"

#include <span>

namespace ivel {

class PopCartoonDeco;

/// Makes the picture of a strip that is saved, shared and entered.
class StripComposer
{
public:
    /// The panels below each other, each with its stickers drawn in, and the title stamp on the first.
    Bitmap compose(std::span<const Bitmap> panels, const PopCartoonDeco& stickers) const;

private:
    StickerSheet _sheet{"CaStickerSheetImage", "CaStickerSheetXml"};
};

} // namespace ivel
