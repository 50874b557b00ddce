/*
 * Poses the shared characters between two layers of a chosen place and cuts the photo out of the
 * stage itself. Touches on the studio or the characters aim the camera, a tap in the list swaps
 * the place, and the photo button leads through readyScreenShot() and capture() to the result
 * popup. What is on display lives in _view, from build() to leave(), and nearly everything here
 * needs it; saveFile() and shareImage() do not. The chosen place, _bgIdx, outlives the visit.
 */
#include "game/screens/InPhoto.h"

#include "engine/display/Button.h"
#include "engine/picture/Codecs.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/Lang.h"
#include "game/StageSize.h"
#include "game/custom/InGameConst.h"
#include "game/manager/AdMgr.h"
#include "game/manager/AniMgr.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/StarBtn.h"
#include "game/objects/StarMark.h"
#include "game/objects/ani/CharSp.h"
#include "game/screens/photo/StudioGear.h"
#include "game/ui/PopDeco.h"
#include "game/ui/PopPhoto.h"
#include "game/util/DeviceFolder.h"
#include "game/util/OruUtil.h"
#include "game/util/ScrollSprite.h"
#include "game/util/Tap.h"

namespace ivel {

namespace {

// Covers x 96 to 602 and y 61 to 401, so it ends 9 short of the shade behind the list, which
// begins at 611.
constexpr PixelRect CUT{96, 61, 506, 340};
constexpr Point FRAMES_ON_SCREEN{121, 8};
// One point left of and above the corner of the cut at 96, 61, so the enlarged frames leave no gap
// along its left and top edges.
constexpr Point FRAMES_IN_PHOTO{95, 60};
constexpr Point CHARS_PLACE{80, 10};
/// Above the studio and both layers of the place.
constexpr int CHARS_DEPTH = 3;
constexpr Point FIRST_AIM{345, 220};

/// The buttons stand left of the cut, since two of them stay up while the photo is taken.
constexpr Point BACK_PLACE{14, 82};
constexpr float BUTTONS_X = 2;
constexpr Point LIST_PLACE{620, 5};

} // namespace

// The parts of one visit. build() fills all but the characters, which enter() borrows from AniMgr.
struct InPhoto::View
{
    std::shared_ptr<Image> studio;
    std::shared_ptr<Image> frameB;
    std::shared_ptr<Image> frameF;
    std::shared_ptr<CharSp> chars;
    std::shared_ptr<StudioGear> gear;
    std::shared_ptr<Button> photoBtn;
    std::shared_ptr<ScrollSprite> list;
    std::shared_ptr<PopPhoto> popPhoto;
};

InPhoto::InPhoto(Game& game) : Screen(game, {"photo", "photo_bg"}) {}

// Defined here because deleting the View through its unique_ptr needs the complete type, which the
// header only declares.
InPhoto::~InPhoto() = default;

std::string InPhoto::saveFile(const Bitmap& picture)
{
    const std::string name = std::to_string(Run::phone().clock.epochTime().count());
    return saveToDeviceFolder("/sdcard/FASHION_IVEL/" + name + ".png", encodeJpeg(picture, PICTURE_QUALITY));
}

// iOS is handed the picture itself; elsewhere the photo is first written to a file, and the path
// is shared.
void InPhoto::shareImage(const Bitmap& picture)
{
    if (Run::isIos())
        SaveMgr::getInstance().shareImage(picture);
    else
        shareSavedFile(saveFile(picture));
}

// Rearranges the live stage, reads the picture from it and puts everything back before returning.
// Whatever is changed before the capture must be restored after it, and a new control that can
// reach into the cut belongs in showExtras.
Bitmap InPhoto::capture()
{
    const int safeHeight = Run::state().SAFE_HEIGHT;
    const auto showExtras = [this](bool visible) {
        _view->gear->setVisible(visible);
        _view->photoBtn->setVisible(visible);
        _game.getStarBtn()->setVisible(visible);
    };
    showExtras(false);
    placeFrames(FRAMES_IN_PHOTO, safeHeight > 0 ? 1.18f : 1.12f);
    // Studio, back frame, front frame and characters lie at 0, 1, 2 and 3. Moving the front frame
    // to 3 pushes the characters down to 2, so it covers them in the photo.
    setChildIndex(*_view->frameF, CHARS_DEPTH);

    // The cut is given in stage terms, and the safe area shifts it down: with a safe height of 40
    // it starts at y 101. Its size stays the same.
    Bitmap photo = OruUtil::StageCapture(CUT.x, CUT.y + safeHeight, CUT.width, CUT.height);

    // Back to 3, which returns the front frame to 2.
    setChildIndex(*_view->chars, CHARS_DEPTH);
    placeFrames(FRAMES_ON_SCREEN, 1);
    showExtras(true);
    return photo;
}

// The studio and the two frames must be added first and in this order, since CHARS_DEPTH counts on
// them at 0 to 2.
void InPhoto::build()
{
    _view = std::make_unique<View>();
    _view->studio = add<Image>(Assets::getPhoto().getTexture("stageBg0000"));
    _view->studio->setBlendMode(BlendMode::None);
    _view->frameB = add<Image>(Assets::getPhotoBg().getTexture("frameB", _bgIdx));
    _view->frameF = add<Image>(Assets::getPhotoBg().getTexture("frameF", _bgIdx));
    // Touches must pass through the frames to the studio and the characters, which aim the camera.
    _view->frameB->setTouchable(false);
    _view->frameF->setTouchable(false);
    placeFrames(FRAMES_ON_SCREEN, 1);
    _view->gear = add<StudioGear>();
    buildButtons();
    buildList();
    _view->popPhoto = add<PopPhoto>(*this);
}

void InPhoto::enter()
{
    _view->chars = AniMgr::getInstance().getCharSp();
    addChildAt(_view->chars, CHARS_DEPTH);
    _view->chars->setPosition(CHARS_PLACE);
    _view->chars->init();

    // The raw pointers stay good while the handlers can run: _view holds both objects for the
    // visit.
    for (DisplayObject* target : std::initializer_list<DisplayObject*>{_view->studio.get(), _view->chars.get()}) {
        target->onTouch(_visit, [this, target](const TouchEvent& event) {
            if (const Touch* touch = event.getTouch(*target, TouchPhase::Began))
                _view->gear->cameraAniStart(touch->position);
        });
    }
    _view->list->init();
    // Starts above the stage and slides down, in place 1.7 s after arrival. The first aim begins
    // at 0.8 s, while the list is still moving.
    _view->list->setY(-500);
    _visit.tween(*_view->list, 1s, {.y = 0, .delay = 0.7s});
    _visit.after(0.8s, [this] { _view->gear->cameraAniStart(FIRST_AIM); });

    askForTip("photo", "tipPhoto");
    takeStarBtn();
    BoardMgr::getInstance().setDataType(BoardMgr::DATA_FASHION);
    AdMgr::getInstance().isAdoru();
    AdMgr::getInstance().moveAdfreeBtn(EVENT_BUTTON_PLACE, _visit, EVENT_BUTTON_SCALE);
}

// The characters go back to the origin for the next screen, and this has to happen before _view,
// which holds the pointer, is dropped.
void InPhoto::leave()
{
    _view->chars->setPosition(0, 0);
    _view->chars->destroy();
    _view.reset();
    Assets::removeBitmap("StickerSheetImage");
}

void InPhoto::buildButtons()
{
    const TextureAtlas& atlas = Assets::getPhoto();
    addAt<Button>(BACK_PLACE, atlas.getTexture("backBtn0000"))->onTriggered(_visit, [this] {
        goTo("photoToGame", SOUND_CLICK);
    });
    const auto boardBtn = add<Button>(atlas.getTexture(langFrame("boardBtn")));
    boardBtn->onTriggered(_visit, [this] { goTo("photoToBoard", SOUND_LOOK); });
    _view->photoBtn = add<Button>(atlas.getTexture(langFrame("photoStartBtn")));
    _view->photoBtn->onTriggered(_visit, [this] { readyScreenShot(); });

    // Stacked from the bottom up by their real heights, which can differ by language. If the photo
    // button is 60 high and the board button 40, they stand 60 and 100 above the banner strip.
    const float bottom = STAGE_HEIGHT - static_cast<float>(Game::adMaskY());
    _view->photoBtn->setPosition(BUTTONS_X, bottom - _view->photoBtn->height());
    boardBtn->setPosition(BUTTONS_X, _view->photoBtn->y() - boardBtn->height());
}

void InPhoto::buildList()
{
    const auto shade = addAt<Quad>({611, 0}, 192, STAGE_HEIGHT, BLACK);
    shade->setAlpha(0.5f);
    shade->setTouchable(false);

    std::vector<std::shared_ptr<Sprite>> cells;
    for (int index = 0; index < InGameConst::PHOTO_BG_NUM; ++index) {
        // Refers to the sprite and not to its slot in the vector, so it stays valid when the
        // vector grows.
        Sprite& cell = *cells.emplace_back(std::make_shared<Sprite>());
        cell.add<Image>(Assets::getPhotoBg().getTexture("frameThumb", index));
        StarMark& mark = *cell.add<StarMark>(StarMgr::PHOTO_BG);
        mark.redraw();
        onTap(cell, _visit, TapAxis::Vertical, [this, &mark, index](const Touch& touch) {
            mark.pay(touch.position);
            SoundMgr::getInstance().playSound(SOUND_SET);
            changeBg(index);
        });
    }
    _view->list = addAt<ScrollSprite>(LIST_PLACE);
    const Rect view{0, 0, 166, STAGE_HEIGHT - static_cast<float>(Game::adMaskY())};
    _view->list->initData(cells, {.view = view, .direction = ScrollSprite::COL, .clip = false});
}

// Swaps textures and keeps the images, so their depth, place and scale are untouched.
void InPhoto::changeBg(int index)
{
    _bgIdx = index;
    _view->frameB->setTexture(Assets::getPhotoBg().getTexture("frameB", index));
    _view->frameF->setTexture(Assets::getPhotoBg().getTexture("frameF", index));
}

// Both layers move together, or the halves of the place would no longer fit.
void InPhoto::placeFrames(Point place, float scale)
{
    for (const auto& frame : {_view->frameB, _view->frameF}) {
        frame->setPosition(place);
        frame->setScale(scale);
    }
}

// The eyes hold "ef" for 0.1 s before the capture and return to "e1" only after it, so the photo
// shows the pose. The timer hangs on _visit because capture() needs _view.
void InPhoto::readyScreenShot()
{
    _view->chars->eyeAni("ef");
    _view->popPhoto->init();
    _visit.after(0.1s, [this] {
        Bitmap photo = capture();
        _view->chars->eyeAni("e1");
        _view->popPhoto->init2(std::move(photo));
    });
}

void InPhoto::goTo(std::string_view id, EffectSound sound)
{
    SoundMgr::getInstance().stopAll();
    SoundMgr::getInstance().playSound(sound);
    navigate(id);
}

} // namespace ivel
