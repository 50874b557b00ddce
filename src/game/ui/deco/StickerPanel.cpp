/*
 * Runs an opening from slide-in to fade-out and turns touches into changes of the sticker layer,
 * which is itself the only record of what is placed. init puts the parts at their start, and
 * activate attaches the listeners after a delay; close and dismiss both go through deactivate,
 * which removes them. Movements and delays belong to _motion and listeners to _alive, so either
 * group can be ended at one stroke. setImgSp must come before init, dismiss, remAllDeco and
 * getDecoList, because all of them use the layer.
 */
#include "game/ui/deco/StickerPanel.h"

#include "engine/display/Button.h"
#include "engine/render/TextureAtlas.h"
#include "game/Game.h"
#include "game/Run.h"
#include "game/StageSize.h"
#include "game/manager/AdMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/StarMark.h"
#include "game/objects/ani/GuideAni.h"
#include "game/util/ScrollSprite.h"
#include "game/util/Tap.h"

#include <utility>

namespace ivel {

namespace {

constexpr float SHADE_X = 680;
constexpr float SHADE_ALPHA = 0.3f;
constexpr Point PALETTE_REST{692, 5};
constexpr Point PALETTE_START{812, -500};
constexpr float PALETTE_WIDTH = 166;

/// Below the star button.
constexpr Point BACK_BTN{14, 82};
/// Both are lifted by the banner's height.
constexpr Point RESET_BTN{6, 310};
constexpr Point DONE_BTN{6, 394};

constexpr Seconds SLIDE_IN_TIME = 0.7s;
constexpr Seconds FADE_TIME = 0.3s;
constexpr Seconds GUIDE_TIME = 7s;
constexpr Point GUIDE_PLACE{300, 220};

/// On the stage; each new sticker lands up to SCATTER further right and down, so that it hides no twin.
constexpr Point NEW_STICKER{380, 220};
constexpr float SCATTER = 40;
constexpr float DOOMED_ALPHA = 0.5f;

void play(EffectSound sound)
{
    SoundMgr::getInstance().playSound(sound);
}

bool liesIn(const Rect& zone, Point point)
{
    return point.x >= zone.x && point.x <= zone.right() && point.y >= zone.y && point.y <= zone.bottom();
}

// The alpha set in handle doubles as the mark for deletion, so a sticker must not be made
// translucent for another reason.
bool isDoomed(const DisplayObject& sticker)
{
    return sticker.alpha() < 1;
}

} // namespace

StickerPanel::StickerPanel(const TextureAtlas& atlas)
    : _shade(add<Quad>(STAGE_WIDTH - SHADE_X, STAGE_HEIGHT, BLACK)), _palette(add<ScrollSprite>()),
      _buttons(add<Sprite>()), _backBtn(_buttons->addAt<Button>(BACK_BTN, atlas.getTexture("backBtn0000"))),
      _resetBtn(_buttons->addAt<Button>(RESET_BTN, atlas.getTexture(langFrame("resetBtnS")))),
      _doneBtn(_buttons->addAt<Button>(DONE_BTN, atlas.getTexture(langFrame("doneBtnS"))))
{
    for (const auto& button : {_resetBtn, _doneBtn})
        button->setY(button->y() - static_cast<float>(Game::adMaskY()));
    _shade->setAlpha(SHADE_ALPHA);
    setVisible(false);
}

Sprite& StickerPanel::addCell(Texture sticker)
{
    const auto cell = std::make_shared<Sprite>();
    Sprite& face = *cell->add<Sprite>();
    _cells.push_back({cell, cell->add<StarMark>(StarMgr::PHOTO_DECO_IN), std::move(sticker)});
    return face;
}

void StickerPanel::lineUpCells(float step, float viewHeight)
{
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const Cell& cell : _cells)
        sprites.push_back(cell.sprite);
    _palette->initData(
        sprites,
        {.view = {0, 0, PALETTE_WIDTH, viewHeight}, .direction = ScrollSprite::COL, .step = step, .clip = false});
}

void StickerPanel::setImgSp(std::shared_ptr<Sprite> layer)
{
    _imgSp = std::move(layer);
    _imgSp->setTouchable(false);
}

void StickerPanel::init()
{
    // Clears what an earlier opening or closing still has pending; otherwise the delayed
    // setVisible(false) of close could hide the panel just opened.
    dismiss();
    setVisible(true);
    AdMgr::getInstance().tuckAdfreeBtn(_motion);
    _palette->setPosition(PALETTE_START);
    _palette->init();
    _shade->setX(STAGE_WIDTH);
    _buttons->setAlpha(0);
    slide(PALETTE_REST.x, SHADE_X, SLIDE_IN_TIME);
    fadeButtons(1);

    const bool guided = SaveMgr::getInstance().isGuide1();
    if (guided)
        _motion.after(SLIDE_IN_TIME, [this] { showGuide(); });
    // Without the guide the controls wake after 0.3 s, while the palette still slides until 0.7 s;
    // with it they wait 7 s.
    _motion.after(guided ? GUIDE_TIME : FADE_TIME, [this] { activate(); });

    for (const Cell& cell : _cells)
        cell.mark->redrawBelowTop();
    _dropZone = dropZone();
}

void StickerPanel::dismiss()
{
    deactivate();
    _motion.clear();
    setVisible(false);
}

void StickerPanel::remAllDeco()
{
    setHeld(0);
    _imgSp->removeChildren();
}

std::vector<PlacedSticker> StickerPanel::getDecoList() const
{
    std::vector<PlacedSticker> list;
    // The cast relies on the layer holding Images alone. A negative x scale is how drop leaves a
    // mirrored sticker.
    for (const auto& child : _imgSp->children())
        list.push_back({static_cast<const Image&>(*child).texture().name(), child->position(), child->scaleX() < 0});
    return list;
}

void StickerPanel::showGuide()
{
    addAt<GuideAni>(GUIDE_PLACE)->setTouchable(false);
    play(SOUND_SET);
}

void StickerPanel::activate()
{
    _backBtn->onTriggered(_alive, [this] {
        play(SOUND_CLICK);
        close();
    });
    _doneBtn->onTriggered(_alive, [this] {
        play(SOUND_LOOK);
        close();
    });
    _resetBtn->onTriggered(_alive, [this] {
        play(SOUND_RESET);
        remAllDeco();
    });
    // The listeners keep references into _cells, so no cell may be added while they are alive.
    for (const Cell& cell : _cells) {
        // A cell counts the vertical move only, wherever the finger is lifted.
        const auto tapped = [this, &cell](const Touch& touch) {
            cell.mark->pay(touch.position);
            play(SOUND_SET);
            place(cell.sticker);
        };
        onTap(*cell.sprite, _alive, TapAxis::Vertical, tapped, TAP_DISTANCE, TapEnd::Anywhere);
    }
    _imgSp->setTouchable(true);
    // Stickers kept from an earlier opening lost their listeners when _alive was cleared, so they
    // get new ones.
    for (const auto& sticker : _imgSp->children())
        listenTo(*sticker);
}

void StickerPanel::deactivate()
{
    _alive.clear();
    _palette->destroy();
    _imgSp->setTouchable(false);

    // Another finger may still hold a sticker, which counts as dropped where it is.
    setHeld(0);
    // Removal changes the layer's list of children, so the loop walks a copy.
    for (const auto& sticker : std::vector(_imgSp->children()))
        if (isDoomed(*sticker))
            sticker->removeFromParent();
}

void StickerPanel::close()
{
    deactivate();
    // Ends any unfinished slide before the opposite one starts. The owner's closed() then runs at
    // once, while the fade is still under way.
    _motion.clear();
    fadeButtons(0);
    slide(PALETTE_START.x, STAGE_WIDTH, FADE_TIME);
    _motion.after(FADE_TIME, [this] { setVisible(false); });
    closed();
}

void StickerPanel::slide(float paletteX, float shadeX, Seconds time)
{
    // Both directions end at the rest height: on opening y runs from -500 to 5, and on closing the
    // palette leaves to the right.
    _motion.tween(*_palette, time, {.x = paletteX, .y = PALETTE_REST.y, .ease = Ease::CircOut});
    _motion.tween(*_shade, time, {.x = shadeX, .ease = Ease::CircOut});
}

void StickerPanel::fadeButtons(float alpha)
{
    _motion.tween(*_buttons, FADE_TIME, {.alpha = alpha});
}

void StickerPanel::place(const Texture& sticker)
{
    const Point scatter = Point{static_cast<float>(Run::draw()), static_cast<float>(Run::draw())} * SCATTER;
    const auto image = _imgSp->addAt<Image>(_imgSp->globalToLocal(NEW_STICKER) + scatter, sticker);
    // From here on the position means the centre, which the drop zone and getDecoList count on,
    // and a flip of the x scale turns the sticker on the spot.
    image->centrePivot();
    listenTo(*image);
}

void StickerPanel::listenTo(DisplayObject& sticker)
{
    sticker.onTouch(_alive, [this, &sticker](const TouchEvent& event) {
        if (const Touch* touch = event.getTouch(sticker))
            handle(sticker, *touch);
    });
}

void StickerPanel::handle(DisplayObject& sticker, const Touch& touch)
{
    switch (touch.phase) {
    case TouchPhase::Began:
        _imgSp->addChild(sticker.shared_from_this());
        setHeld(_held + 1);
        break;
    case TouchPhase::Moved:
        sticker.setPosition(sticker.position() + touch.movementIn(*_imgSp));
        sticker.setAlpha(liesIn(_dropZone, sticker.position()) ? 1 : DOOMED_ALPHA);
        break;
    case TouchPhase::Ended:
        drop(sticker, touch);
        // remAllDeco may have set the count to 0 while a finger was still down, so a late lift
        // must not take it below.
        setHeld(std::max(0, _held - 1));
        break;
    case TouchPhase::Stationary:
        break;
    }
}

void StickerPanel::drop(DisplayObject& sticker, const Touch& touch)
{
    if (isDoomed(sticker)) {
        play(SOUND_RESET);
        sticker.removeFromParent();
    } else if (isTap(touch, sticker, TapAxis::Both, TAP_DISTANCE, TapEnd::Anywhere)) {
        play(SOUND_ROTATE);
        sticker.setScaleX(-sticker.scaleX());
    }
}

void StickerPanel::setHeld(int stickers)
{
    // Only the change between none and some is reported: counts of 0, 1, 2, 1, 0 give
    // holdChanged(true) at the first step and holdChanged(false) at the last. The new count is
    // stored before the call.
    const bool wasHeld = std::exchange(_held, stickers) > 0;
    if (wasHeld != (stickers > 0))
        holdChanged(!wasHeld);
}

} // namespace ivel
