/*
 * Runs delayed calls and tweens on a count of frames, not on a clock. Each advance moves the count
 * by one, steps the tweens, fires the calls that are due and then sweeps out what has ended. The
 * lists hold weak pointers, so an entry lives as long as someone keeps the registration that was
 * returned for it, and letting go of it cancels the entry. Tweens with the same key compete for
 * properties, and the one started last wins.
 */
#include "engine/time/Scheduler.h"

#include "engine/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ivel {

namespace {

Scheduler* currentScheduler = nullptr;

/// The whole frames that cover a span: at least one, and no more than any run can last.
std::int64_t framesIn(Seconds span)
{
    constexpr double ROUNDING_SLACK = 1e-4;
    constexpr double LONGEST = 1e12;
    // The slack stops a rounding error from costing a frame: 3.00001 frames count as 3, while 3.2
    // count as 4.
    const double frames = std::ceil(span.count() * FRAME_RATE - ROUNDING_SLACK);
    // Zero, negative and NaN spans fail the comparison and give 1. The cap is applied before the
    // cast, which is undefined for a value too large for the integer.
    return frames > 1 ? static_cast<std::int64_t>(std::min(frames, LONGEST)) : 1;
}

enum class Property
{
    X,
    Y,
    ScaleX,
    ScaleY,
    Rotation,
    Alpha,
    Tint,
    Value,
};

/// One number on its way.
struct Track
{
    float at(float t) const
    {
        // With a control point this is a quadratic Bezier curve: from 0 to 0 with control 10, the
        // value halfway is 5.
        return control ? std::lerp(std::lerp(from, *control, t), std::lerp(*control, to, t), t)
                       : std::lerp(from, to, t);
    }

    Property property;
    std::function<float()> get;
    std::function<void(float)> set;
    float to = 0;
    std::optional<float> control;
    // Read when the tween starts, not when it is made, so a delayed tween sets out from where the
    // object is by then.
    float from = 0;
};

std::vector<Track> tracksOf(DisplayObject& target, const TweenTo& goals)
{
    using Object = DisplayObject;
    std::vector<Track> tracks;
    const auto add = [&](Property property, float (Object::*get)() const, void (Object::*set)(float),
                         std::optional<float> to, std::optional<float> control = {}) {
        // Goals that are not set get no track, so they neither change the object nor take a
        // property from another tween. The bound pointer does not keep the object alive; step()
        // checks that it still exists.
        if (to)
            tracks.push_back({property, std::bind_front(get, &target), std::bind_front(set, &target), *to, control});
    };
    if (goals.bezier) {
        add(Property::X, &Object::x, &Object::setX, goals.x, goals.bezier->x);
        add(Property::Y, &Object::y, &Object::setY, goals.y, goals.bezier->y);
    } else {
        add(Property::X, &Object::x, &Object::setX, goals.x);
        add(Property::Y, &Object::y, &Object::setY, goals.y);
    }
    // A goal for one axis takes precedence over the common scale.
    add(Property::ScaleX, &Object::scaleX, &Object::setScaleX, goals.scaleX ? goals.scaleX : goals.scale);
    add(Property::ScaleY, &Object::scaleY, &Object::setScaleY, goals.scaleY ? goals.scaleY : goals.scale);
    add(Property::Rotation, &Object::rotation, &Object::setRotation, goals.rotation);
    add(Property::Alpha, &Object::alpha, &Object::setAlpha, goals.alpha);
    if (goals.tint) {
        // The track runs from 0 to 1 as the strength of the tint, so a new tint starts from none.
        const auto set = [&target, color = *goals.tint](float t) { target.setFilter(ColorMatrix::tint(color, t)); };
        tracks.push_back({Property::Tint, [] { return 0.f; }, set, 1});
    }
    return tracks;
}

template <class Entry>
void sweep(std::vector<std::weak_ptr<Entry>>& entries)
{
    // Called after both lists have been walked, since removing entries earlier would shift the
    // indexes in use.
    std::erase_if(entries, [](const auto& entry) {
        const auto alive = entry.lock();
        return !alive || alive->ended;
    });
}

} // namespace

struct Scheduler::Call : Registration
{
    std::function<void()> call;
    std::int64_t due = 0;
    /// 0 for a call that fires once.
    std::int64_t interval = 0;
};

struct Scheduler::Tween : Registration
{
    // Compared by address and never followed.
    const void* key = nullptr;
    /// Expires with the display object that is moved; absent for a plain number.
    std::optional<std::weak_ptr<void>> target;
    std::vector<Track> tracks;
    Ease ease = Ease::Linear;
    std::function<void()> onComplete;
    std::int64_t firstFrame = 0;
    std::int64_t frames = 1;
    bool started = false;
};

// Schedulers form a stack through `_previous`, so they must be destroyed in the reverse order of
// their making.
Scheduler::Scheduler() : _previous(std::exchange(currentScheduler, this)) {}

Scheduler::~Scheduler()
{
    currentScheduler = _previous;
}

Scheduler& Scheduler::current()
{
    if (!currentScheduler)
        throw std::logic_error("a delayed call or tween needs an engine");
    return *currentScheduler;
}

void Scheduler::advance()
{
    ++_frame;
    // Callbacks append to both lists, so they are walked by index; what is appended is not due before the next frame.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i)
        if (const auto tween = _tweens[i].lock(); tween && !tween->ended)
            step(*tween);
    for (std::size_t i = 0, count = _calls.size(); i < count; ++i) {
        // The locked pointer keeps the entry alive through its own callback, even if that callback
        // lets go of the registration.
        const auto call = _calls[i].lock();
        if (!call || call->ended || call->due > _frame)
            continue;
        // Counted from the due frame, so a repeating call keeps its rhythm: with an interval of 5
        // it fires at 105, 110, 115. This and `ended` are set before the callback runs, so the
        // callback sees the entry in its new state.
        call->due += call->interval;
        call->ended = call->interval == 0;
        call->call();
        // Frees what the function captured though the registration may be held for longer. It
        // waits until the call has returned, as a function must not be destroyed while it runs.
        if (call->ended)
            call->call = nullptr;
    }
    sweep(_tweens);
    sweep(_calls);
}

std::shared_ptr<Registration> Scheduler::schedule(Seconds delay, bool repeat, std::function<void()> call)
{
    auto entry = std::make_shared<Call>();
    entry->call = std::move(call);
    // Even a delay of zero waits for the next frame.
    entry->due = _frame + framesIn(delay);
    entry->interval = repeat ? framesIn(delay) : 0;
    _calls.push_back(entry);
    return entry;
}

std::shared_ptr<Registration> Scheduler::tween(DisplayObject& target, Seconds duration, TweenTo goals)
{
    auto tween = std::make_shared<Tween>();
    tween->key = &target;
    // A token that expires with the object, by which step() learns that the raw pointers in the
    // tracks are no longer valid.
    tween->target = target.lifetime().token();
    tween->tracks = tracksOf(target, goals);
    tween->ease = goals.ease;
    tween->onComplete = std::move(goals.onComplete);
    return launch(std::move(tween), goals.delay, duration);
}

std::shared_ptr<Registration> Scheduler::tweenValue(const void* key, float from, float to, Seconds duration,
                                                    std::function<void(float)> set, Ease ease)
{
    auto tween = std::make_shared<Tween>();
    tween->key = key;
    tween->tracks.push_back({Property::Value, [from] { return from; }, std::move(set), to});
    tween->ease = ease;
    return launch(std::move(tween), 0s, duration);
}

std::shared_ptr<Registration> Scheduler::launch(std::shared_ptr<Tween> tween, Seconds delay, Seconds duration)
{
    tween->firstFrame = _frame + (delay > 0s ? framesIn(delay) : 0);
    tween->frames = framesIn(duration);
    // Without a delay the tween takes over its properties at once, though its setters first run at
    // the next advance.
    if (tween->firstFrame == _frame)
        start(*tween);
    _tweens.push_back(tween);
    return tween;
}

void Scheduler::start(Tween& tween)
{
    const auto takenOver = [&tween](const Track& track) {
        return std::ranges::count(tween.tracks, track.property, &Track::property) > 0;
    };
    for (const auto& entry : _tweens) {
        const auto other = entry.lock();
        // Only the shared properties are taken: a new tween of x leaves an older one of x and
        // alpha to finish alpha. A tween that loses its last track ends without its onComplete.
        // One made without goals loses nothing here, so it still runs its time and completes.
        if (other && other->started && other->key == tween.key && std::erase_if(other->tracks, takenOver) > 0)
            other->ended = other->ended || other->tracks.empty();
    }
    for (Track& track : tween.tracks)
        track.from = track.get();
    // Set last, so that the loop above passes over this tween when it is already in the list.
    tween.started = true;
}

void Scheduler::step(Tween& tween)
{
    // Must come before any track is used, because the getters and setters point straight at the
    // object.
    if (tween.target && tween.target->expired()) {
        tween.ended = true;
        return;
    }
    if (_frame < tween.firstFrame)
        return;
    if (!tween.started)
        start(tween);

    // A tween of 10 frames that begins at frame 100 is halfway through its time at 105 and reaches
    // 1 at 110, where the value is exactly the goal.
    const std::int64_t passed = _frame - tween.firstFrame;
    const float progress = eased(tween.ease, static_cast<float>(passed) / static_cast<float>(tween.frames));
    for (const Track& track : tween.tracks)
        track.set(track.at(progress));
    // A setter may have ended the tween, and then onComplete is not run.
    if (passed < tween.frames || tween.ended)
        return;
    tween.ended = true;
    // Moved out of the tween first, so it runs once and its captures are freed when this block
    // ends.
    if (const auto onComplete = std::exchange(tween.onComplete, nullptr))
        onComplete();
}

} // namespace ivel
