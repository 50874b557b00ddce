#pragma once

#include "engine/picture/Bitmap.h"
#include "game/util/ScrollSprite.h"

#include <span>
#include <string>

namespace ivel {

class TextField;

/// The scrolling page of the strip viewer: a header, the numbered panels below each other, and on top of them a layer
/// for stickers.
class StripView : public ScrollSprite
{
public:
    /// The header's lines, each with its label.
    struct Caption
    {
        std::string nick;
        std::string title;
        std::string date;
        std::string votes;
    };

    /// Where a panel's picture lies on the page, in the coordinates of the sticker layer.
    static Rect panelArea(int panel);

    StripView();

    /// The page becomes as long as these panels need. It goes back to its top and takes drags.
    void show(std::span<const Bitmap> panels, const Caption& caption);
    void setVotes(std::string votes);
    /// Stops taking drags, and frees the panels' textures.
    void clear();

    const std::shared_ptr<Sprite>& stickerLayer() const { return _stickers; }

private:
    std::shared_ptr<TextField> _nick;
    std::shared_ptr<TextField> _title;
    std::shared_ptr<TextField> _date;
    std::shared_ptr<TextField> _votes;
    std::shared_ptr<Sprite> _panels;
    std::shared_ptr<Sprite> _stickers;
};

} // namespace ivel
