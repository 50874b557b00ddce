#pragma once

#include "game/ui/deco/StickerPanel.h"

namespace ivel {

/// The photo's sticker panel: the ten extra stickers, then the ordinary ones. Its layer is in stage units.
class PopDeco : public StickerPanel
{
public:
    static constexpr int DECO_NUM = 53;
    static constexpr int DECO_ORI_NUM = 43;

    /// `showBtn` brings the owner's buttons back when the panel closes.
    explicit PopDeco(std::function<void()> showBtn);

private:
    void addOrdinaryCell(int number);
    Rect dropZone() const override;
    void closed() override { _showBtn(); }

    std::function<void()> _showBtn;
};

} // namespace ivel
