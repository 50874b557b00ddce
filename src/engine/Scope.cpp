/*
 * Keeps the registrations of one owner and ends them together. Each method that starts something
 * gets a registration from the scheduler, or wraps a phone's handle in one, and passes it to
 * `adopt`, which puts it in the owning list. Callbacks wrapped by `guard` depend on the token
 * instead.
 */
#include "engine/Scope.h"

#include "engine/display/DisplayObject.h"
#include "engine/time/Scheduler.h"

#include <algorithm>

namespace ivel {

namespace {

// Asks the handle instead of `ended`, so `adopt` can sweep it out once the handle has nothing
// pending.
struct HeldHandle : Registration
{
    explicit HeldHandle(platform::Handle held) : handle(std::move(held)) {}
    bool pending() const override { return handle.pending(); }

    platform::Handle handle;
};

} // namespace

void Scope::clear()
{
    // Guards made so far go dead first; a later `token` call makes a new token, which does not
    // revive them.
    _token.reset();
    // Releasing a callback may destroy this scope's owner, so the list is moved out first.
    const auto registrations = std::exchange(_registrations, {});
    // Whoever is in the middle of a call may still hold an entry, so the flag has to tell it to
    // stop; releasing the list alone would not.
    for (const auto& registration : registrations)
        registration->ended = true;
}

bool Scope::busy() const
{
    return std::ranges::any_of(_registrations, [](const auto& registration) { return registration->pending(); });
}

void Scope::after(Seconds delay, std::function<void()> call)
{
    adopt(Scheduler::current().schedule(delay, false, std::move(call)));
}

void Scope::every(Seconds interval, std::function<void()> call)
{
    adopt(Scheduler::current().schedule(interval, true, std::move(call)));
}

void Scope::tween(DisplayObject& target, Seconds duration, TweenTo goals)
{
    adopt(Scheduler::current().tween(target, duration, std::move(goals)));
}

void Scope::tweenValue(const void* key, float from, float to, Seconds duration, std::function<void(float)> set,
                       Ease ease)
{
    adopt(Scheduler::current().tweenValue(key, from, to, duration, std::move(set), ease));
}

void Scope::hold(platform::Handle handle)
{
    adopt(std::make_shared<HeldHandle>(std::move(handle)));
}

std::weak_ptr<void> Scope::token()
{
    if (!_token)
        _token = std::make_shared<char>();
    return _token;
}

void Scope::adopt(std::shared_ptr<Registration> registration)
{
    // Sweeping only when the list would grow keeps a long-lived scope small at a constant cost for each entry.
    if (_registrations.size() == _registrations.capacity())
        std::erase_if(_registrations, [](const auto& held) { return !held->pending(); });
    _registrations.push_back(std::move(registration));
}

} // namespace ivel
