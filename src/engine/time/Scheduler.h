#pragma once

#include "engine/Scope.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ivel {

/// Runs the tweens, delayed calls and timers of all scopes, a frame at a time. It counts frames instead of reading a
/// clock, so the same input always gives the same run. Code reaches it through a Scope.
class Scheduler
{
public:
    /// Scopes use the scheduler that was made last. Schedulers end in the reverse order of their making.
    Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    static Scheduler& current();

    Seconds now() const { return FRAME_TIME * _frame; }

    /// Goes on by one frame: first the tweens move, then the calls that are due fire.
    void advance();

    std::shared_ptr<Registration> schedule(Seconds delay, bool repeat, std::function<void()> call);
    std::shared_ptr<Registration> tween(DisplayObject& target, Seconds duration, TweenTo goals);
    std::shared_ptr<Registration> tweenValue(const void* key, float from, float to, Seconds duration,
                                             std::function<void(float)> set, Ease ease);

private:
    struct Call;
    struct Tween;

    std::shared_ptr<Registration> launch(std::shared_ptr<Tween> tween, Seconds delay, Seconds duration);
    void start(Tween& tween);
    void step(Tween& tween);

    Scheduler* _previous;
    std::int64_t _frame = 0;
    std::vector<std::weak_ptr<Call>> _calls;
    std::vector<std::weak_ptr<Tween>> _tweens;
};

} // namespace ivel
