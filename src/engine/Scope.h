#pragma once

#include "engine/time/Tween.h"
#include "platform/Handle.h"

#include <functional>
#include <memory>
#include <vector>

namespace ivel {

class DisplayObject;

/// Something that will call back later. Its scope owns it; whoever makes the call holds it weakly.
struct Registration
{
    virtual ~Registration() = default;
    virtual bool pending() const { return !ended; }

    bool ended = false;
};

/// The lifetime of everything that calls back later: listeners, tweens, delayed calls, timers and requests.
/// Clearing or destroying a scope ends all of them at once, also from inside one of their own callbacks, so a
/// callback may safely capture whatever outlives its scope. To cancel one thing alone, give it a scope of its own.
class Scope
{
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { clear(); }

    /// Ends everything registered so far. The scope can be used again.
    void clear();

    /// True while anything registered may still call back.
    bool busy() const;

    /// Calls once, no earlier than the next frame. Calls due together fire in the order they were made.
    void after(Seconds delay, std::function<void()> call);
    void every(Seconds interval, std::function<void()> call);

    /// Moves the named properties to their goals. From its start on it replaces running tweens of those properties.
    void tween(DisplayObject& target, Seconds duration, TweenTo goals);

    /// Hands `set` a number moving from `from` to `to`. It replaces a running tween with the same `key`.
    void tweenValue(const void* key, float from, float to, Seconds duration, std::function<void(float)> set,
                    Ease ease = Ease::QuadOut);

    /// Keeps a request or listener of the phone alive.
    void hold(platform::Handle handle);

    /// Wraps a callback for someone else to keep; it does nothing once this scope has been cleared.
    template <class Call>
    auto guard(Call call)
    {
        return [alive = token(), call = std::move(call)](auto&&... arguments) {
            if (!alive.expired())
                call(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Expires when the scope is next cleared.
    std::weak_ptr<void> token();

    void adopt(std::shared_ptr<Registration> registration);

private:
    std::vector<std::shared_ptr<Registration>> _registrations;
    std::shared_ptr<void> _token;
};

} // namespace ivel
