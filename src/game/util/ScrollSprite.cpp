/*
 * Moves one content sprite along a single axis. Touches set its offset directly while a finger is
 * down, and the frame handler measures the speed from that, then lets the content coast or spring
 * back once the finger is gone. Offsets run from 0 at the start down to the lower bound, which has
 * to be measured again whenever the items change.
 */
#include "game/util/ScrollSprite.h"

namespace ivel {

namespace {

constexpr float FRICTION = 0.95f;
/// The share of the way back that a list pulled beyond its end covers in a frame.
constexpr float SPRING = 0.2f;
constexpr float ROW_BOUNCE = -0.2f;

} // namespace

void ScrollSprite::init(bool reset)
{
    // Calling this again while running must not register the handlers twice.
    if (!_running.busy()) {
        _content->onTouch(_running, [this](const TouchEvent& event) { drag(event); });
        _content->onFrame(_running, [this] { advance(); });
    }
    rest(reset);
    chkRealVisible();
}

void ScrollSprite::destroy()
{
    _running.clear();
    _finger.reset();
}

void ScrollSprite::update(bool reset)
{
    // A view of 300 over items of 1000 gives -700. Items shorter than the view give 0, which also
    // keeps the bound valid for the clamp in coast().
    _lowerBound = std::min(0.f, lengthOf(_layout.view) - lengthOf(_content->localBounds()));
    if (reset)
        rest(true);
    chkRealVisible();
}

void ScrollSprite::chkRealVisible()
{
    if (!_layout.window)
        return;
    for (const auto& item : _content->children())
        item->setAlpha(item->boundsIn(*this).intersects(*_layout.window) ? 1 : 0);
}

void ScrollSprite::lineUp(const Layout& layout)
{
    _layout = layout;
    if (layout.clip)
        setClipRect(layout.view);
    const auto& items = _content->children();
    for (std::size_t i = 1; i < items.size(); ++i) {
        const DisplayObject& previous = *items[i - 1];
        place(*items[i], along(previous.position()) + (layout.step >= 0 ? layout.step : lengthOf(previous.bounds())));
    }
    update();
}

void ScrollSprite::drag(const TouchEvent& event)
{
    if (const Touch* landed = event.getTouch(*_content, TouchPhase::Began)) {
        _finger = landed->id;
        _speed = 0;
    }
    // Only the finger that landed last moves the list. If its touch is missing from the event, it
    // counts as lifted.
    const Touch* touch = _finger ? event.find(*_finger) : nullptr;
    if (!touch || touch->phase == TouchPhase::Ended) {
        _finger.reset();
    } else if (touch->phase == TouchPhase::Moved) {
        // Measured in this sprite, since the content itself moves with the finger.
        place(*_content, offset() + along(touch->movementIn(*this)));
        chkRealVisible();
    }
}

void ScrollSprite::advance()
{
    const float before = offset();
    if (_finger)
        _speed = before - std::exchange(_recordedOffset, before);
    else
        coast();

    _speed *= FRICTION;
    if (std::abs(_speed) < 1)
        _speed = 0;
    if (offset() != before)
        chkRealVisible();
}

void ScrollSprite::coast()
{
    const auto inRange = [this](float position) { return std::clamp(position, _lowerBound, 0.f); };
    if (const float bound = inRange(offset()); bound != offset()) {
        const float next = std::lerp(offset(), bound, SPRING);
        // Pulled 50 beyond the end, the list goes to 40, then 32. The last unit is skipped, as the
        // lerp alone would only creep towards the bound.
        place(*_content, std::abs(next - bound) < 1 ? bound : next);
        if (_layout.direction == ROW)
            _speed = 0;
        return;
    }
    const float next = offset() + _speed;
    place(*_content, inRange(next));
    // They differ only if the clamp cut the step short. A row hitting its end at -30 rebounds at
    // 6, while a column stops.
    if (next != offset())
        _speed *= _layout.direction == ROW ? ROW_BOUNCE : 0;
}

void ScrollSprite::rest(bool backToStart)
{
    _speed = 0;
    _recordedOffset = 0;
    if (backToStart)
        _content->setPosition(0, 0);
}

void ScrollSprite::place(DisplayObject& object, float position) const
{
    if (_layout.direction == ROW)
        object.setX(position);
    else
        object.setY(position);
}

} // namespace ivel
