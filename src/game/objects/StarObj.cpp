/*
 * Runs one star as a small state machine that update steps once a frame. init places it and picks
 * Flying or Waiting, fly moves it until land puts it on the floor, and act, by touch or by
 * countdown, sends it home, where the callback fires. Each change of state goes through enter,
 * which also drops the listener, tween or timer of the state before.
 */
#include "game/objects/StarObj.h"

#include "game/Assets.h"
#include "game/Run.h"
#include "game/StageSize.h"
#include "game/manager/SoundMgr.h"

namespace ivel {
namespace {

constexpr int CLIP_RATE = 30;
constexpr int BIG_STAR_EXP = 5;
constexpr float BIG_STAR_SCALE = 1.5f;
constexpr int FRAMES_BETWEEN_LEAPS = 6;
constexpr float GRAVITY = 0.4f;
constexpr float FLOOR_Y = 360;
constexpr int FRAMES_ON_FLOOR = 400;
constexpr Seconds HOMING_TIME = 0.7s;

/// Upwards, the higher the lower it starts, and towards the dolls.
Point leapFrom(Point from)
{
    constexpr float DRIFT_TO_X = 300;
    const auto rise = static_cast<float>(Run::draw());
    const auto scatter = static_cast<float>(Run::draw());
    // From x = 100 the pull towards 300 gives 3 units a frame, and a scatter of 0.5 adds nothing
    // to it.
    return {(DRIFT_TO_X - from.x) * 0.015f + 2 * scatter - 1, -5 - from.y / STAGE_HEIGHT * 10 - 3 * rise};
}

} // namespace

StarObj::StarObj(std::function<void(StarObj&)> arrived)
    : Clip(Assets::getPopup().getTextures("starObj")), _arrived(std::move(arrived))
{
    centrePivot();
    enter(State::Idle);
}

void StarObj::init(int exp, Point from, int index)
{
    _exp = exp;
    _age = 0;
    _speed = leapFrom(from);
    _framesLeft = index * FRAMES_BETWEEN_LEAPS;
    setScale(exp == BIG_STAR_EXP ? BIG_STAR_SCALE : 1);
    setPosition(from);
    enter(index == 0 ? State::Flying : State::Waiting);
}

void StarObj::update()
{
    setCurrentFrame(_age++ * CLIP_RATE / FRAME_RATE % numFrames());
    if (_state == State::Waiting && --_framesLeft <= 0)
        enter(State::Flying);
    if (_state == State::Flying)
        fly();
    if (_state == State::OnFloor && --_framesLeft <= 0)
        act();
}

void StarObj::act()
{
    if (!onFloor())
        return;
    enter(State::Homing);
    SoundMgr::getInstance().playSound(SOUND_STAR_CLICK);
    _stateScope.tween(*this, HOMING_TIME, {.x = HOME.x, .y = HOME.y, .ease = Ease::CircIn});
    _stateScope.after(HOMING_TIME, [this] {
        SoundMgr::getInstance().playSound(SOUND_STAR_MAKE);
        // Idle is set before the callback runs, so a callback that launches the star again does
        // not have its new state overwritten.
        enter(State::Idle);
        _arrived(*this);
    });
}

void StarObj::remEvent()
{
    enter(State::Idle);
}

void StarObj::enter(State state)
{
    _stateScope.clear();
    _state = state;
    setVisible(state != State::Idle && state != State::Waiting);
    setTouchable(state == State::OnFloor);
}

void StarObj::fly()
{
    setPosition(position() + _speed);
    _speed.y += GRAVITY;
    // A star launched from below the floor line must rise first; without the check of its speed it
    // would land at once.
    if (y() > FLOOR_Y && _speed.y > 0)
        land();
}

void StarObj::land()
{
    // This must come first, as it clears the scope that the touch listener joins below.
    enter(State::OnFloor);
    _framesLeft = FRAMES_ON_FLOOR;
    SoundMgr::getInstance().playSound(SOUND_ROTATE);
    onTouch(_stateScope, [this](const TouchEvent&) { act(); });
}

} // namespace ivel
