#pragma once

#include "engine/Scope.h"
#include "game/net/Replies.h"
#include "platform/Http.h"

#include <functional>

namespace ivel {

/// What all requests have in common: their framing, the loading spinner and the message after a network error.
/// A reply that cannot be read ends like a network error, so every request ends and every spinner closes.
class ServerLink
{
public:
    enum class Spinner
    {
        None,
        UntilAnswered,
        UnlessAccepted ///< An accepted reply leaves the spinner for its handler to close.
    };

    /// What the player sees of a request.
    struct Manner
    {
        Spinner spinner;
        std::string_view errorMessage; ///< A key of the message box; empty for none.
    };

    /// A form whose one variable holds the request object.
    static platform::HttpRequest action(const std::string& endpoint, std::string json);
    static platform::HttpRequest upload(const std::string& endpoint, std::vector<platform::HttpField> parts);

    /// `onEnd` runs last, after a reply and after a failure alike.
    template <class Result>
    void send(platform::HttpRequest request, Manner manner, std::function<void(const Reply<Result>&)> onReply,
              std::function<void()> onEnd = {})
    {
        auto handle = [onReply = std::move(onReply)](std::string_view body) {
            const auto reply = readReply<Result>(body);
            if (!reply)
                return Outcome::Failed;
            onReply(*reply);
            return reply->accepted() ? Outcome::Accepted : Outcome::Refused;
        };
        transmit(std::move(request), manner, std::move(handle), std::move(onEnd));
    }

    /// Sends a request whose reply holds nothing of interest.
    void report(platform::HttpRequest request, Manner manner);

private:
    enum class Outcome
    {
        Accepted,
        Refused,
        Failed
    };

    void transmit(platform::HttpRequest request, Manner manner, std::function<Outcome(std::string_view)> handle,
                  std::function<void()> onEnd = {});

    Scope _requests;
};

} // namespace ivel
