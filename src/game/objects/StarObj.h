#pragma once

#include "engine/display/Clip.h"

namespace ivel {

/// One star of experience. It leaps from where it was earned, falls to the floor, waits there for a touch or for its
/// time to run out, and flies into the star button. It counts frames, not time.
class StarObj : public Clip
{
public:
    /// Where it flies to: the centre of the button's star.
    static constexpr Point HOME{38, 38};

    /// Idle and hidden. `arrived` is called whenever it has reached the button.
    explicit StarObj(std::function<void(StarObj&)> arrived);

    /// Launches it. The stars of one launch leap one after the other, in the order of their `index`.
    void init(int exp, Point from, int index);
    /// One frame of its life.
    void update();
    /// Sends it home, if it lies on the floor.
    void act();
    /// Makes it idle at once; it will not arrive.
    void remEvent();

    int getExp() const { return _exp; }
    bool onFloor() const { return _state == State::OnFloor; }

private:
    enum class State
    {
        Idle,
        Waiting,
        Flying,
        OnFloor,
        Homing
    };

    void enter(State state);
    void fly();
    void land();

    std::function<void(StarObj&)> _arrived;
    State _state = State::Idle;
    int _exp = 0;
    /// Units a frame.
    Point _speed;
    /// Of waiting, or of lying on the floor.
    int _framesLeft = 0;
    int _age = 0;
    Scope _stateScope;
};

} // namespace ivel
