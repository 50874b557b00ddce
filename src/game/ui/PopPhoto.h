#pragma once

#include "game/ui/Popup.h"
#include "game/ui/deco/StickerSheet.h"

namespace ivel {

class ActionColumn;
class Button;
class Image;
class InPhoto;
class PopDeco;

/// Shows the photo that was just taken, in a frame, to be decorated, saved, shared and entered into the contest.
/// What leaves it is composed anew each time from the capture, the stickers as they lie, and the title stamp.
class PopPhoto : public Popup
{
public:
    explicit PopPhoto(InPhoto& studio);

    /// Before the capture: still unseen, the popup already keeps all touches from the studio.
    void init();
    /// Flashes, and drops the framed photo in.
    void init2(Bitmap capture);

    /// Lets the photo fall away.
    void hide();

private:
    void buildFrame();
    void dropIn();
    void showBtn();
    void hideBtn();
    void decorate();
    void save();
    Bitmap makeRealImg() const;

    InPhoto& _studio;
    StickerSheet _sheet{"StickerSheetImage", "StickerSheetXml"};
    Bitmap _bmp;
    std::shared_ptr<Quad> _flashMk;
    std::shared_ptr<Button> _closeBtn;
    std::shared_ptr<ActionColumn> _column;
    std::shared_ptr<Sprite> _photoFrame;
    std::shared_ptr<Image> _photo;
    std::shared_ptr<PopDeco> _popDeco;
    Scope _closeBtnState;
};

} // namespace ivel
