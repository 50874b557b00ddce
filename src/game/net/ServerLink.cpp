#include "game/net/ServerLink.h"

#include "game/Run.h"
#include "game/ui/PopMsg.h"
#include "game/util/Text.h"

namespace ivel {
namespace {

using platform::HttpRequest;

constexpr std::size_t MAX_REPLY_BYTES = 1 << 20;
constexpr std::chrono::seconds ACTION_TIME_LIMIT{15};
constexpr std::chrono::seconds UPLOAD_TIME_LIMIT{60};

/// A new address every time, so that no cache on the way answers with an earlier reply.
std::string uncached(const std::string& endpoint, const char* query)
{
    return endpoint + query + decimalText(Run::draw());
}

} // namespace

HttpRequest ServerLink::action(const std::string& endpoint, std::string json)
{
    return {.url = uncached(endpoint, "?ran="),
            .kind = HttpRequest::Kind::Form,
            .fields = {{.name = "myObject", .value = std::move(json)}},
            .maxReplyBytes = MAX_REPLY_BYTES,
            .timeLimit = ACTION_TIME_LIMIT};
}

HttpRequest ServerLink::upload(const std::string& endpoint, std::vector<platform::HttpField> parts)
{
    return {.url = uncached(endpoint, "?nocashe="),
            .kind = HttpRequest::Kind::Multipart,
            .fields = std::move(parts),
            .maxReplyBytes = MAX_REPLY_BYTES,
            .timeLimit = UPLOAD_TIME_LIMIT};
}

void ServerLink::report(HttpRequest request, Manner manner)
{
    send<NoResult>(std::move(request), manner, [](const auto&) {});
}

void ServerLink::transmit(HttpRequest request, Manner manner, std::function<Outcome(std::string_view)> handle,
                          std::function<void()> onEnd)
{
    if (manner.spinner != Spinner::None)
        PopMsg::getInstance().showLoading();

    auto finish = [manner, handle = std::move(handle), onEnd = std::move(onEnd)](const platform::HttpReply& body) {
        const Outcome outcome = body ? handle(platform::asText(*body)) : Outcome::Failed;
        const bool handedOver = manner.spinner == Spinner::UnlessAccepted && outcome == Outcome::Accepted;
        if (manner.spinner != Spinner::None && !handedOver)
            PopMsg::getInstance().hideLoading();
        if (outcome == Outcome::Failed && !manner.errorMessage.empty())
            PopMsg::getInstance().init(manner.errorMessage);
        if (onEnd)
            onEnd();
    };
    _requests.hold(Run::phone().http.send(std::move(request), std::move(finish)));
}

} // namespace ivel
