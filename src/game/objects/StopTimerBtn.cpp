/*
 * Draws the pie from four half discs and turns a press and release into one stop call. setTime
 * turns one spent half and reorders the four, while init, hide and follow share the touch scope
 * and the held flag.
 */
#include "game/objects/StopTimerBtn.h"

#include "game/Assets.h"
#include "game/Lang.h"

#include <array>
#include <numbers>

namespace ivel {

namespace {

constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;
constexpr float HELD_SCALE = 0.95f;

} // namespace

StopTimerBtn::StopTimerBtn(std::function<void()> onStop) : _onStop(std::move(onStop))
{
    add<Image>(Assets::getStage().getTexture(langFrame("endShow")))->centrePivot();
    setTime(0);
    setVisible(false);
}

void StopTimerBtn::init()
{
    _listening.clear();
    _overFlag = false;
    setScale(1);
    setVisible(true);
    onTouch(_listening, [this](const TouchEvent& event) { follow(event); });
}

void StopTimerBtn::hide()
{
    _listening.clear();
    setVisible(false);
}

void StopTimerBtn::setTime(float elapsed)
{
    _sweep->setRotation(elapsed * FULL_TURN);
    // The order runs from back to front. At 0.25 the sweep has turned to the top and its left part
    // lies under the remaining left half, so one quarter shows as spent. At 0.75 it is at the
    // bottom, and the spent right half above it makes up three quarters.
    const auto order = elapsed <= 0.5f ? std::array{_spentRight, _remainingRight, _sweep, _remainingLeft}
                                       : std::array{_remainingRight, _remainingLeft, _sweep, _spentRight};
    int index = 0;
    for (const auto& half : order)
        setChildIndex(*half, index++);
}

std::shared_ptr<Image> StopTimerBtn::addHalf(int frame, float turns)
{
    auto half = add<Image>(Assets::getStage().getTexture("btnTimer", frame));
    half->setPivot(half->width(), half->height() / 2);
    half->setRotation(turns * FULL_TURN);
    return half;
}

void StopTimerBtn::follow(const TouchEvent& event)
{
    const Touch* touch = event.getTouch(*this);
    if (!touch)
        return;
    // Worked out before the branches below clear the flag. A finger that slid off and came back
    // does not stop the show.
    const bool stops = touch->phase == TouchPhase::Ended && _overFlag && !touch->cancelled;
    if (touch->phase == TouchPhase::Began)
        _overFlag = true;
    else if (touch->phase == TouchPhase::Ended || !globalBounds().contains(touch->position))
        _overFlag = false;
    setScale(_overFlag ? HELD_SCALE : 1);
    if (stops)
        _onStop();
}

} // namespace ivel
