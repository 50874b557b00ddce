#pragma once

#include "platform/Handle.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ivel::platform {

/// The service's end of a Handle: it reaches the listener for as long as the handle lives, and nobody afterwards.
template <typename... Args>
class Callback
{
public:
    using Function = std::function<void(Args...)>;

    Handle bind(Function function)
    {
        auto state = std::make_shared<State>();
        state->function = std::move(function);
        _state = state;
        return Handle(std::move(state));
    }

    bool wanted() const
    {
        const auto state = _state.lock();
        return state && state->pending;
    }

    /// Calls the listener, which stays registered.
    void notify(Args... args) const
    {
        const auto state = _state.lock();
        if (state && state->pending && state->function)
            state->function(std::forward<Args>(args)...);
    }

    /// Calls the listener for the last time.
    void answer(Args... args) const
    {
        const auto state = _state.lock();
        if (!state || !std::exchange(state->pending, false))
            return;
        if (const auto function = std::exchange(state->function, nullptr))
            function(std::forward<Args>(args)...);
    }

private:
    struct State : Handle::State
    {
        Function function;
    };

    std::weak_ptr<State> _state;
};

/// An event of the phone with any number of listeners, called in the order in which they began to listen.
template <typename... Args>
class Broadcast
{
public:
    Handle listen(std::function<void(Args...)> listener)
    {
        std::erase_if(_listeners, [](const auto& known) { return !known.wanted(); });
        return _listeners.emplace_back().bind(std::move(listener));
    }

    void emit(Args... args) const
    {
        // A listener may add others, or destroy the owner of this event.
        const auto listeners = _listeners;
        for (const auto& listener : listeners)
            listener.notify(args...);
    }

private:
    std::vector<Callback<Args...>> _listeners;
};

} // namespace ivel::platform
