/*
 * Lays out one slot for each panel and a bar that the player can drag along them. A tap and a drop
 * both end in the same signal, and neither moves the bar to its slot: the listener is expected to
 * answer with mark(), which does.
 */
#include "game/screens/cartoon/PanelSlots.h"

#include "engine/display/Clip.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/CartoonData.h"
#include "game/util/Tap.h"

namespace ivel {
namespace {

constexpr float TOP = 366;
constexpr int LOW_BANNER = 50;
constexpr float LIFT_OVER_HIGH_BANNER = 13;
constexpr int ROOMY_COUNT = 4;
constexpr Point THUMBNAIL_PLACE{2, 2};
constexpr float THUMBNAIL_SCALE = 0.8f;
constexpr Seconds GLIDE_TIME = 0.3s;

} // namespace

// Four slots stand wider apart, at 145, 245.5, 346 and 446.5. Other counts start at 123 with a
// step of 87.2.
PanelSlots::PanelSlots(int count)
    : _count(count), _firstX(count == ROOMY_COUNT ? 145 : 123), _pitch(count == ROOMY_COUNT ? 100.5f : 87.2f)
{
    setY(Game::adMaskY() > LOW_BANNER ? TOP - LIFT_OVER_HIGH_BANNER : TOP);
    for (int panel = 0; panel < count; ++panel)
        addSlot(panel);

    _bar = addAt<Sprite>({_firstX, 0});
    const auto grip = _bar->add<Image>(Assets::getCartoon().getTexture("dragBar0000"));
    // The unseen grip takes the touches, while the cover, which takes none, shows whether the bar
    // is held.
    grip->setAlpha(0);
    _cover = _bar->addAt<Clip>(grip->bounds().centre(), Assets::getCartoon().getTextures("dragBarCover"));
    _cover->centrePivot();
    _cover->setTouchable(false);
    _bar->onTouch(lifetime(), [this](const TouchEvent& event) { dragBar(event); });
}

void PanelSlots::addSlot(int panel)
{
    const auto slot = addAt<Sprite>({slotX(panel), 0});
    slot->add<Image>(Assets::getCartoon().getTexture("lowThumbBg0000"));
    _thumbnails.push_back(slot->addAt<Clip>(THUMBNAIL_PLACE, Assets::getCartoon().getTextures("caThumb")));
    _thumbnails.back()->setScale(THUMBNAIL_SCALE);
    onTap(*slot, lifetime(), TapAxis::Horizontal, [this, panel](const Touch&) {
        SoundMgr::getInstance().playSound(SOUND_CLICK);
        _picked.emit(panel);
    });
}

void PanelSlots::refresh(std::span<const CartoonData> panels)
{
    // Reads one record for each slot, so the span must hold at least that many.
    for (std::size_t i = 0; i < _thumbnails.size(); ++i) {
        _thumbnails[i]->setCurrentFrame(panels[i].scene);
        // Only the thumbnail vanishes; the slot's background stays and can still be tapped.
        _thumbnails[i]->setAlpha(panels[i].active ? 1 : 0);
    }
}

void PanelSlots::mark(int panel)
{
    if (!_dragging)
        _glide.tween(*_bar, GLIDE_TIME, {.x = slotX(panel), .ease = Ease::CircOut});
}

void PanelSlots::dragBar(const TouchEvent& event)
{
    const Touch* touch = event.getTouch(*_bar);
    if (!touch)
        return;
    // Set before the pick goes out below, or mark() would take the bar for held and leave it where
    // it was dropped.
    _dragging = touch->phase != TouchPhase::Ended;
    _cover->setCurrentFrame(_dragging ? 1 : 0);

    if (touch->phase == TouchPhase::Began) {
        // A glide still running would pull the bar away from the finger.
        _glide.clear();
        SoundMgr::getInstance().playSound(SOUND_CLICK);
    } else if (touch->phase == TouchPhase::Moved) {
        // The bar cannot be dragged past the first or the last slot.
        _bar->setX(std::clamp(_bar->x() + touch->movementIn(*this).x, _firstX, slotX(_count - 1)));
    } else if (touch->phase == TouchPhase::Ended) {
        SoundMgr::getInstance().playSound(SOUND_CHAR_CHANGE);
        // The bar's middle decides. With four slots, a middle at 340 gives (340 - 145) / 100.5 =
        // 1.94, which is cut to panel 1.
        const auto panel = static_cast<int>((_bar->bounds().centre().x - _firstX) / _pitch);
        _picked.emit(std::clamp(panel, 0, _count - 1));
    }
}

} // namespace ivel
