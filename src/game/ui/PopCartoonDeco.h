#pragma once

#include "game/ui/deco/StickerPanel.h"

namespace ivel {

/// The strip's sticker panel. Its layer lies in the strip's content and scrolls with it.
class PopCartoonDeco : public StickerPanel
{
public:
    static constexpr int DECO_NUM = 25;

    /// The strip viewer, as far as the panel needs it.
    class Host
    {
    public:
        virtual ~Host() = default;
        virtual void showBtn() = 0;
        /// The height of the whole scrolling strip.
        virtual float stripHeight() const = 0;
        /// Whether the strip takes drags. It keeps its place either way.
        virtual void scrollCartoon(bool on) = 0;
    };

    explicit PopCartoonDeco(Host& host);

    /// The stickers on or near the panel that is shown between these edges, in the pixels of that panel's picture.
    std::vector<PlacedSticker> getDecoList(float left, float top, float bottom) const;

private:
    Rect dropZone() const override;
    void holdChanged(bool held) override { _host.scrollCartoon(!held); }
    void closed() override { _host.showBtn(); }

    Host& _host;
};

} // namespace ivel
