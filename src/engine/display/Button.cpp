/*
 * Follows one finger from its start on the button to its lift, swapping or shrinking the face as
 * it goes, and fires if the lift counts. Each touch event goes through follow, which works out the
 * state afresh and hands the look to show.
 */
#include "engine/display/Button.h"

namespace ivel {

namespace {

constexpr float DISABLED_ALPHA = 0.5f;

} // namespace

Button::Button(Texture upState, Texture downState)
    : _upState(std::move(upState)), _downState(std::move(downState)), _contents(add<Sprite>()),
      _face(_contents->add<Image>(_upState))
{
    onTouch(lifetime(), [this](const TouchEvent& event) { follow(event); });
}

void Button::setUpState(Texture texture)
{
    _upState = std::move(texture);
    show(false);
}

void Button::setDownState(Texture texture)
{
    _downState = std::move(texture);
}

void Button::setEnabled(bool enabled)
{
    _enabled = enabled;
    _contents->setAlpha(enabled ? 1 : DISABLED_ALPHA);
}

std::optional<Rect> Button::boundsUnder(const Matrix& matrix) const
{
    return matrix.apply(Rect{0, 0, _upState.width(), _upState.height()});
}

void Button::follow(const TouchEvent& event)
{
    // Once a finger is held, other touches are ignored until it ends.
    const Touch* touch = _finger ? event.find(*_finger) : event.getTouch(*this, TouchPhase::Began);
    if (!touch)
        return;
    const bool armed = _enabled && !touch->cancelled && takesTouches() && hit(touch->locationIn(*this));
    const bool lifted = touch->phase == TouchPhase::Ended;
    _finger = lifted ? std::nullopt : std::optional(touch->id);
    show(armed && !lifted);
    // Comes last, so listeners find the finger released and the up face back.
    if (armed && lifted)
        _triggered.emit();
}

void Button::show(bool down)
{
    _face->setTexture(down && _downState ? _downState : _upState);
    _face->readjustSize();
    const Point centre = localBounds().centre();
    // Pivot and position are the same point, so contents shrink about the centre and otherwise
    // keep the button's coordinates.
    _contents->setPivot(centre);
    _contents->setPosition(centre);
    _contents->setScale(down && !_downState ? _scaleWhenDown : 1);
}

} // namespace ivel
