/*
 * Shows a freshly taken photo in a frame, where it can be decorated, saved, shared or entered.
 * init() opens the popup with everything transparent, and init2() then takes the capture and
 * starts the flash, after which dropIn() and showBtn() follow on timers. The buttons and the
 * sticker panel take turns: decorate() hides the buttons, and closing the panel brings them back.
 * What leaves the popup is drawn by makeRealImg() from the bitmap and the placed stickers, not
 * copied from the screen.
 */
#include "game/ui/PopPhoto.h"

#include "engine/display/Button.h"
#include "engine/picture/Codecs.h"
#include "game/Assets.h"
#include "game/Lang.h"
#include "game/Run.h"
#include "game/StageSize.h"
#include "game/manager/AdMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/UploadBtn.h"
#include "game/screens/InPhoto.h"
#include "game/ui/PopDeco.h"
#include "game/ui/deco/ActionColumn.h"
#include "game/util/DeviceFolder.h"

namespace ivel {

namespace {

constexpr Point CLOSE_PLACE{16, 86};
constexpr Point FRAME_PLACE{379, 235};
constexpr Point FRAME_DROPS_FROM{379, 135};
constexpr Point PHOTO_IN_FRAME{25, 27};
constexpr Point STAMP_IN_FRAME{35, 285};
constexpr int STAMP_X = 15;
constexpr int STAMP_Y = 260;

} // namespace

PopPhoto::PopPhoto(InPhoto& studio) : _studio(studio)
{
    const TextureAtlas& atlas = Assets::getPhoto();
    // The order of adding is the order of drawing: the flash quad lies behind the frame, which it
    // also darkens the stage for, and the sticker panel lies on top.
    _flashMk = add<Quad>(STAGE_WIDTH, STAGE_HEIGHT);
    _closeBtn = addAt<Button>(CLOSE_PLACE, atlas.getTexture("xBtn0000"));

    const ActionColumn::Faces faces{.decorate = atlas.getTexture(langFrame("decoBtn")),
                                    .save = atlas.getTexture(langFrame("saveBtn")),
                                    .share = atlas.getTexture(langFrame("shareBtn"))};
    // The picture is made when the button is pressed, so it holds the stickers placed up to then.
    const auto enter = [this] {
        ConnectMgr::getInstance().uploadData("img", encodeJpeg(makeRealImg(), PICTURE_QUALITY));
    };
    _column = add<ActionColumn>(std::make_shared<UploadBtn>(), faces,
                                ActionColumn::Actions{.enter = enter,
                                                      .decorate = [this] { decorate(); },
                                                      .save = [this] { save(); },
                                                      .share = [this] { _studio.shareImage(makeRealImg()); }});
    buildFrame();
    _popDeco = add<PopDeco>([this] { showBtn(); });
    _popDeco->setImgSp(add<Sprite>());
}

void PopPhoto::init()
{
    open();
    AdMgr::getInstance().moveAdfreeBtn(InPhoto::EVENT_BUTTON_PLACE, _opening, InPhoto::EVENT_BUTTON_SCALE);
    _closeBtnState.clear();
    _closeBtn->setAlpha(0);
    _column->reset();
    // hide() leaves the frame tilted by 0.5 and the flash black, so both are reset for the next
    // photo.
    _photoFrame->setRotation(0);
    _photoFrame->setAlpha(0);
    _flashMk->setColor(WHITE);
    _flashMk->setAlpha(0);
}

void PopPhoto::init2(Bitmap capture)
{
    // The capture is kept as a bitmap beside its texture, because makeRealImg() draws on a copy of
    // it.
    _bmp = std::move(capture);
    _photo->setTexture(Texture::fromBitmap(_bmp));
    _photo->readjustSize();
    _flashMk->setAlpha(1);
    // The flash holds for 0.3 seconds and fades for 0.5, which adds up to the 0.8 seconds after
    // which the frame drops in.
    _opening.tween(*_flashMk, 0.5s, {.alpha = 0.1f, .delay = 0.3s});
    _opening.after(0.8s, [this] { dropIn(); });
    SoundMgr::getInstance().playSound(SOUND_PHOTO);
}

void PopPhoto::hide()
{
    hideBtn();
    _popDeco->remAllDeco();
    _opening.tween(*_photoFrame, 0.4s, {.y = 700, .rotation = 0.5f, .ease = Ease::QuadIn});
    // The popup closes after 0.2 + 0.3 = 0.5 seconds, when the frame's fall of 0.4 seconds is
    // over. Closing sooner would cut the fall short.
    _opening.tween(*_flashMk, 0.3s, {.alpha = 0, .delay = 0.2s, .onComplete = [this] { close(); }});
    SoundMgr::getInstance().playSound(SOUND_PHOTO_CLOSE);
}

void PopPhoto::buildFrame()
{
    const TextureAtlas& atlas = Assets::getPhoto();
    _photoFrame = add<Sprite>();
    _photoFrame->add<Image>(atlas.getTexture("photoFrame0000"));
    // The pivot is set while the frame picture is the only child, so it is the centre of that
    // picture. makeRealImg() counts on this.
    _photoFrame->centrePivot();
    _photo = _photoFrame->addAt<Image>(PHOTO_IN_FRAME, Texture());
    _photoFrame->addAt<Image>(STAMP_IN_FRAME, atlas.getTexture(_sheet.stampName()));
}

void PopPhoto::dropIn()
{
    _flashMk->setColor(BLACK);
    _opening.tween(*_flashMk, 0.3s, {.alpha = 0.6f});
    _photoFrame->setScale(1.2f);
    // The frame falls from y 135 to 235. Its scale and alpha change with it, and the buttons wait
    // 0.7 seconds, past the 0.5 of the bounce.
    _photoFrame->setPosition(FRAME_DROPS_FROM);
    _opening.tween(*_photoFrame, 0.5s, {.y = FRAME_PLACE.y, .scale = 1, .alpha = 1, .ease = Ease::BounceOut});
    SoundMgr::getInstance().playSound(SOUND_PHOTO_OPEN);
    _opening.after(0.7s, [this] { showBtn(); });
}

void PopPhoto::showBtn()
{
    _column->show();
    // Clearing first ends the earlier fade and listener, so one press closes once even after
    // several rounds of decorating.
    _closeBtnState.clear();
    _closeBtnState.tween(*_closeBtn, ActionColumn::FADE_TIME, {.alpha = 1});
    _closeBtn->onTriggered(_closeBtnState, [this] {
        SoundMgr::getInstance().playSound(SOUND_CLICK);
        hide();
        // The 0.3 seconds must stay below the 0.5 that hide() takes to close, as this timer
        // belongs to the same opening.
        _opening.after(0.3s, [] { AdMgr::getInstance().showFullBanner(AdMgr::getInstance().full_banner_prob2()); });
    });
}

void PopPhoto::hideBtn()
{
    _column->hide();
    _closeBtnState.clear();
    _closeBtnState.tween(*_closeBtn, ActionColumn::FADE_TIME, {.alpha = 0});
}

void PopPhoto::decorate()
{
    hideBtn();
    _popDeco->init();
}

void PopPhoto::save()
{
    if (Run::isIos())
        SaveMgr::getInstance().savePhotoAlbum(makeRealImg());
    else
        _studio.saveFile(makeRealImg());
}

Bitmap PopPhoto::makeRealImg() const
{
    Bitmap picture = _bmp;
    // This is the photo's top left corner on the stage, with the frame at rest. A pivot of (250,
    // 180) would give (154, 82). The stickers are in stage units and need it to find their place
    // on the photo.
    const Point corner = FRAME_PLACE - _photoFrame->pivot() + PHOTO_IN_FRAME;
    for (const PlacedSticker& sticker : _popDeco->getDecoList())
        _sheet.drawSticker(picture, sticker, corner);
    // The stamp is drawn last, so no sticker covers it in the finished picture.
    _sheet.drawStamp(picture, STAMP_X, STAMP_Y);
    return picture;
}

} // namespace ivel
