/*
 * Shows one touchable star at a random place, again and again, for as long as its schedule runs.
 * Each appearance books the next one, while the pulse and the touch listener live in a separate
 * scope, so stopping the schedule leaves a visible star touchable.
 */
#include "game/screens/stage/ShowStar.h"

#include "game/Assets.h"
#include "game/Run.h"
#include "game/manager/StarMgr.h"

namespace ivel {

namespace {

constexpr Rect FIELD{100, 100, 600, 280};
constexpr float PULSE_STEP = 0.1f;
constexpr float PULSE_DEPTH = 0.2f;

Seconds between(Seconds soonest, Seconds latest)
{
    // A draw of 0.5 between 3 and 6 seconds gives 4.5 seconds.
    return soonest + (latest - soonest) * Run::draw();
}

} // namespace

ShowStar::ShowStar(std::function<void(Point)> onTaken)
    : Image(Assets::getPopup().getTexture("starObj0000")), _onTaken(std::move(onTaken))
{
    centrePivot();
    setVisible(false);
}

void ShowStar::start(bool ownShow)
{
    _pulse = 0;
    _schedule.after(between(3s, 6s), [this, ownShow] { makeRandStar(ownShow); });
}

void ShowStar::hide()
{
    _shown.clear();
    setVisible(false);
}

void ShowStar::makeRandStar(bool ownShow)
{
    // Returning here books no successor, so the chain ends until start is called again.
    if (!StarMgr::starsRemain())
        return;
    setX(FIELD.x + FIELD.width * static_cast<float>(Run::draw()));
    setY(FIELD.y + FIELD.height * static_cast<float>(Run::draw()));
    setScale(1 + PULSE_DEPTH);
    setVisible(true);

    _shown.clear();
    onFrame(_shown, [this] {
        _pulse += PULSE_STEP;
        setScale(1 + PULSE_DEPTH * std::sin(_pulse));
    });
    onTouch(_shown, [this](const TouchEvent& event) {
        if (!event.getTouch(*this, TouchPhase::Began))
            return;
        // Hiding leaves the position alone, so the two calls below still read where the star was.
        hide();
        StarMgr::getInstance().makeStar(position(), StarMgr::DANCE_TOUCH);
        _onTaken(position());
    });
    _schedule.after(ownShow ? between(2s, 5s) : between(4s, 9s), [this, ownShow] { makeRandStar(ownShow); });
}

} // namespace ivel
