#pragma once

#include <memory>
#include <utility>

namespace ivel::platform {

/// Keeps a callback that was handed to the phone alive. Destroying or resetting the handle cancels the callback, and
/// with it the request behind it. A handle may outlive the service that gave it, and may be destroyed from inside
/// its own callback.
class [[nodiscard]] Handle
{
public:
    /// What a handle shares with the service that calls back; see Callback.h.
    struct State
    {
        bool pending = true;
    };

    Handle() = default;
    explicit Handle(std::shared_ptr<State> state) : _state(std::move(state)) {}
    Handle(Handle&&) noexcept = default;
    Handle& operator=(Handle&& other) noexcept
    {
        Handle replaced(std::exchange(_state, std::exchange(other._state, nullptr)));
        return *this;
    }
    ~Handle() { reset(); }

    /// False once cancelled, and once a single answer has been given: such a handle can be thrown away.
    bool pending() const { return _state && _state->pending; }

    void reset()
    {
        if (const auto state = std::exchange(_state, nullptr))
            state->pending = false;
    }

private:
    std::shared_ptr<State> _state;
};

} // namespace ivel::platform
