#pragma once

#include "platform/Callback.h"

#include <functional>
#include <utility>
#include <vector>

namespace ivel::desktop {

/// Answers and events on their way to the game. A phone never calls back from inside the call that asked, so they
/// wait here until the frame loop delivers them.
class Outbox
{
public:
    void post(std::function<void()> delivery) { _waiting.push_back(std::move(delivery)); }

    /// Gives a listener its one answer with the next delivery, unless the handle is dropped first.
    template <typename... Args, typename... Values>
    platform::Handle answerLater(std::function<void(Args...)> listener, Values... values)
    {
        platform::Callback<Args...> callback;
        platform::Handle handle = callback.bind(std::move(listener));
        post([callback, values...] { callback.answer(values...); });
        return handle;
    }

    /// What is posted meanwhile waits for the next delivery.
    void deliver()
    {
        for (const auto& delivery : std::exchange(_waiting, {}))
            delivery();
    }

private:
    std::vector<std::function<void()>> _waiting;
};

} // namespace ivel::desktop
