/*
 * Edits the choreography that the characters hold and decides which slot they dance next. Taps on
 * the list fill the first empty slot, taps on a slot empty it, and setLowMenu redraws both from
 * the data after each change. nextDragBar is the one place that moves on to another slot: it is
 * used when a dance is over, when the bar is dropped and when a show begins. The bar's position on
 * the stage and _dragBarIdx are separate, so the dance can go on while a finger holds the bar.
 */
#include "game/screens/stage/Choreographer.h"

#include "game/Assets.h"
#include "game/Game.h"
#include "game/Run.h"
#include "game/StageSize.h"
#include "game/custom/InGameConst.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/StarMark.h"
#include "game/objects/ani/CharSp.h"
#include "game/util/ScrollSprite.h"
#include "game/util/Tap.h"

namespace ivel {

namespace {

constexpr int LOW_SLOT_NUM = std::tuple_size_v<DanceData>;
constexpr int DANCE_NUM = InGameConst::DANCE_NUM;
constexpr float DRAG_SX = 187;
constexpr float DRAG_DX = 79;
constexpr float SLOT_SCALE = 0.75f;
/// From the timeline's corner to its first slot's, and from the drag bar's cover to the slot that it frames.
constexpr Point TIMELINE_MARGIN{7, 5};
constexpr Point COVER_MARGIN{5, 16};
constexpr float LIST_X = 696;

// Slot 0 begins at 187 and slot 4 at 187 + 4 * 79 = 503.
float slotX(int slot)
{
    return DRAG_SX + DRAG_DX * static_cast<float>(slot);
}

} // namespace

Choreographer::Choreographer(CharSp& chars) : _chars(chars)
{
    buildTimeline();
    buildList();
}

void Choreographer::listen(Scope& scope)
{
    for (int dance = 0; dance < DANCE_NUM; ++dance) {
        _danceCells[dance].mark->redraw();
        onTap(*_danceCells[dance].cell, scope, TapAxis::Vertical, [this, dance](const Touch& touch) {
            setDance(dance);
            // Paid even if the timeline was full and setDance did nothing.
            _danceCells[dance].mark->pay(touch.position);
        });
    }
    for (int slot = 0; slot < LOW_SLOT_NUM; ++slot)
        onTap(*_slotCells[slot], scope, TapAxis::Horizontal, [this, slot](const Touch&) { unsetDance(slot); });
    _dragBarSp->onTouch(scope, [this](const TouchEvent& event) { dragBar(event); });
    // Lets go of a bar that was still held when an earlier scope ended. With _dragFlag left set,
    // the bar would no longer follow the dance.
    holdBar(false);
}

void Choreographer::slideIn(Scope& scope)
{
    _selectSp->setY(-500);
    scope.tween(*_selectSp, 1s, {.y = 3, .ease = Ease::CircOut, .delay = 0.7s});
}

void Choreographer::setRandDance()
{
    for (int& dance : slots())
        dance = Run::drawBelow(DANCE_NUM);
    SoundMgr::getInstance().playSound(SOUND_RANDOM);
    setLowMenu();
    // A dance that is still running is not cut off. The new choreography then takes effect at the
    // next change of slot.
    chkAndStartDance(1);
}

void Choreographer::resetDance()
{
    slots() = NO_DANCES;
    SoundMgr::getInstance().playSound(SOUND_RESET);
    setLowMenu();
}

void Choreographer::rewind()
{
    setLowMenu();
    _waiting = false;
    _dragBarIdx = 0;
    // A slide still under way would pull the bar away from the first slot again.
    _barMove.clear();
    _dragBarSp->setX(slotX(0));
    _chars.changeDanceAll(DanceQueue::STAND_BY);
}

void Choreographer::nextDragBar(std::optional<int> slot, int step)
{
    const DanceData dances = _waiting ? NO_DANCES : slots();
    // Adding LOW_SLOT_NUM is never needed below, as long as slot and step are not negative.
    const int first = slot.value_or(_dragBarIdx) + step;
    int skipped = 0;
    // Looks at each slot once and wraps round at the end. With the bar at 3, a step of 1 and only
    // slot 1 filled, it tries 4, 0 and 1, and stops with skipped at 2. If the bar's own slot is
    // the only filled one it is tried last, so that dance repeats.
    while (skipped < LOW_SLOT_NUM && dances[(first + skipped) % LOW_SLOT_NUM] == NO_DANCE)
        ++skipped;
    // With nothing filled the bar goes to slot 0, and NO_DANCE is what the characters are given
    // below.
    _dragBarIdx = skipped < LOW_SLOT_NUM ? (first + skipped) % LOW_SLOT_NUM : 0;

    // A held bar stays under the finger. The index moves on all the same, and the drop sets it
    // anew.
    if (!_dragFlag)
        _barMove.tween(*_dragBarSp, 0.3s, {.x = slotX(_dragBarIdx), .ease = Ease::CircOut});
    _chars.resetDCnt();
    _chars.changeDanceAll(dances[_dragBarIdx]);
}

void Choreographer::chkAndStartDance(int step)
{
    if (_chars.getDanceArr().empty())
        nextDragBar({}, step);
}

DanceData& Choreographer::slots() const
{
    // A reference to the characters' own data, so writing to a slot changes the choreography at
    // once.
    return _chars.getDanceData();
}

void Choreographer::buildTimeline()
{
    const TextureAtlas& atlas = Assets::getStage();
    const auto timeline = add<Image>(atlas.getTexture("timelineBg0000"));
    timeline->setPosition(DRAG_SX - TIMELINE_MARGIN.x,
                          STAGE_HEIGHT - static_cast<float>(Game::adMaskY()) - timeline->height());
    const float top = timeline->y() + TIMELINE_MARGIN.y;
    for (int slot = 0; slot < LOW_SLOT_NUM; ++slot) {
        _slotCells.push_back(addAt<Clip>({slotX(slot), top}, atlas.getTextures("danceThumb")));
        _slotCells.back()->setScale(SLOT_SCALE);
    }

    // The target is the handle above the slot, so that the slot under the bar can still be tapped.
    _dragBarSp = addAt<Sprite>({slotX(0), top});
    const auto target = _dragBarSp->add<Image>(atlas.getTexture("dragBar0000"));
    target->setY(COVER_MARGIN.y - target->height());
    target->setAlpha(0);
    _dragBarCover = _dragBarSp->addAt<Clip>(COVER_MARGIN * -1, atlas.getTextures("dragBarCover"));
    _dragBarCover->setTouchable(false);
}

void Choreographer::buildList()
{
    const TextureAtlas& atlas = Assets::getStage();
    const auto backdrop = add<Image>(atlas.getTexture("rightMenuBg0000"));
    backdrop->setX(STAGE_WIDTH - backdrop->width());

    std::vector<std::shared_ptr<Sprite>> cells;
    for (int dance = 0; dance < DANCE_NUM; ++dance) {
        const auto& cell = cells.emplace_back(std::make_shared<Sprite>());
        _danceCells.push_back(
            {cell, cell->add<Clip>(atlas.getTextures("danceThumb")), cell->add<StarMark>(StarMgr::DANCE_THUMB)});
    }
    _selectSp = addAt<ScrollSprite>({LIST_X, 0});
    const Rect view{0, 0, 100, 478 - static_cast<float>(Game::adMaskY())};
    _selectSp->initData(cells, {.view = view, .direction = ScrollSprite::COL, .clip = false});
    _selectSp->init();
}

void Choreographer::setDance(int dance)
{
    auto* const slot = std::ranges::find(slots(), NO_DANCE);
    // The timeline is full, so the tap changes nothing and makes no sound.
    if (slot == slots().end())
        return;
    *slot = dance;
    SoundMgr::getInstance().playSound(SOUND_SET);
    setLowMenu();
    chkAndStartDance(1);
}

void Choreographer::unsetDance(int slot)
{
    // Empties the slot and tells whether it held anything, so a tap on an empty slot stays silent.
    // The dance under way is left to finish.
    if (std::exchange(slots()[slot], NO_DANCE) == NO_DANCE)
        return;
    SoundMgr::getInstance().playSound(SOUND_RESET);
    setLowMenu();
}

void Choreographer::dragBar(const TouchEvent& event)
{
    const Touch* touch = event.getTouch(*_dragBarSp);
    if (!touch)
        return;
    if (touch->phase == TouchPhase::Began) {
        holdBar(true);
        SoundMgr::getInstance().playSound(SOUND_CLICK);
    } else if (touch->phase == TouchPhase::Moved) {
        // The bar follows the finger's movement, not its place, so it does not jump when it is
        // gripped off centre.
        _dragBarSp->setX(std::clamp(_dragBarSp->x() + touch->movementIn(*this).x, slotX(0), slotX(LOW_SLOT_NUM - 1)));
    } else if (touch->phase == TouchPhase::Ended) {
        // Must come before nextDragBar, which does not slide the bar while _dragFlag is set, and
        // whose slide holdBar would clear.
        holdBar(false);
        SoundMgr::getInstance().playSound(SOUND_CHAR_CHANGE);
        const float middle = _dragBarSp->x() + _dragBarSp->children().front()->width() / 2;
        // The slot under the middle of the handle wins. With the bar at 300 and a handle 80 wide,
        // the middle is 340, and (340 - 187) / 79 is cut to slot 1. The step of 0 lets that slot
        // itself count, and if it is empty the next filled one is taken.
        nextDragBar(std::clamp(static_cast<int>((middle - DRAG_SX) / DRAG_DX), 0, LOW_SLOT_NUM - 1), 0);
    }
}

void Choreographer::holdBar(bool held)
{
    // A slide that is still running would work against the finger.
    _barMove.clear();
    _dragFlag = held;
    _dragBarCover->setCurrentFrame(held ? 1 : 0);
}

void Choreographer::setLowMenu()
{
    for (int slot = 0; slot < LOW_SLOT_NUM; ++slot) {
        const int dance = slots()[slot];
        _slotCells[slot]->setAlpha(dance == NO_DANCE ? 0 : 1);
        // NO_DANCE is no picture, so an empty slot keeps its last frame and is just made
        // transparent.
        if (dance != NO_DANCE)
            _slotCells[slot]->setCurrentFrame(dance);
    }
    // The second half of the frames shows the same dances as they look while the timeline is full.
    const bool full = std::ranges::count(slots(), NO_DANCE) == 0;
    for (int dance = 0; dance < DANCE_NUM; ++dance)
        _danceCells[dance].picture->setCurrentFrame(dance + (full ? DANCE_NUM : 0));
}

} // namespace ivel
