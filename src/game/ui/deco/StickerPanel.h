#pragma once

#include "engine/display/Sprite.h"
#include "game/ui/deco/PlacedSticker.h"

#include <vector>

namespace ivel {

class Button;
class Image;
class Quad;
class ScrollSprite;
class StarMark;
class TextureAtlas;

/// What the two sticker panels have in common: a palette that slides in at the right edge, three buttons at the left,
/// and the handling of the placed stickers. A tap on a cell places one, a drag moves it, a tap mirrors it, and a drop
/// outside the picture deletes it. The stickers lie in a layer of the owner's and stay there when the panel closes.
class StickerPanel : public Sprite
{
public:
    /// Where an owner stands the event button while it is open, below its close button. The panel itself keeps the
    /// button out of sight: over the taller banner strip, its column leaves the button no room.
    static constexpr Point EVENT_BUTTON_PLACE{48, 206};

    /// The layer holds the placed stickers and nothing else. It is handed over once, before the first opening.
    void setImgSp(std::shared_ptr<Sprite> layer);

    /// Opens the panel. The first opening on a device shows the guide.
    void init();

    /// Puts the panel away at once, without telling the owner. For an owner that closes while it is open.
    void dismiss();

    void remAllDeco();

    /// The bottom one first, in the layer's coordinates.
    std::vector<PlacedSticker> getDecoList() const;

protected:
    explicit StickerPanel(const TextureAtlas& atlas);

    /// Adds a cell that places `sticker`, and answers the sprite that its pictures go into.
    Sprite& addCell(Texture sticker);
    /// Follows the last addCell. A negative step puts each cell directly below the one before.
    void lineUpCells(float step, float viewHeight);

    /// Where a sticker's centre may be dropped, edges included, in the layer's coordinates. Asked at every opening.
    virtual Rect dropZone() const = 0;
    /// A finger has taken hold of a sticker, or the last one has let go.
    virtual void holdChanged(bool /*held*/) {}
    virtual void closed() = 0;

private:
    struct Cell
    {
        std::shared_ptr<Sprite> sprite;
        std::shared_ptr<StarMark> mark;
        Texture sticker;
    };

    void showGuide();
    void activate();
    void deactivate();
    void close();
    void slide(float paletteX, float shadeX, Seconds time);
    void fadeButtons(float alpha);

    void place(const Texture& sticker);
    void listenTo(DisplayObject& sticker);
    void handle(DisplayObject& sticker, const Touch& touch);
    void drop(DisplayObject& sticker, const Touch& touch);
    void setHeld(int stickers);

    std::shared_ptr<Quad> _shade;
    std::shared_ptr<ScrollSprite> _palette;
    std::shared_ptr<Sprite> _buttons;
    std::shared_ptr<Button> _backBtn;
    std::shared_ptr<Button> _resetBtn;
    std::shared_ptr<Button> _doneBtn;
    std::vector<Cell> _cells;
    std::shared_ptr<Sprite> _imgSp;
    Rect _dropZone;
    int _held = 0;

    /// The slides and delays of an opening or a closing, and the event button's absence while it is open.
    Scope _motion;
    /// The listeners, while the controls are alive.
    Scope _alive;
};

} // namespace ivel
