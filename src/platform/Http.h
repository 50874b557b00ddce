#pragma once

#include "platform/Bytes.h"
#include "platform/Handle.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ivel::platform {

/// A form variable, or a part of a multipart form. A part with a file name is a file, and `value` holds its bytes.
struct HttpField
{
    std::string name;
    std::string value;
    std::string fileName;
    std::string contentType;
};

struct HttpRequest
{
    enum class Kind
    {
        Get,
        Form,     ///< POST, application/x-www-form-urlencoded
        Multipart ///< POST, multipart/form-data, the parts in the order of `fields`
    };

    std::string url;
    Kind kind = Kind::Get;
    std::vector<HttpField> fields;
    std::size_t maxReplyBytes = 8 << 20;
    std::chrono::milliseconds timeLimit = std::chrono::seconds(30);
};

/// The body of a reply with a 2xx status. None for every failure: no connection, another status, a bad certificate,
/// a reply too large or too late, an address that is neither http nor https.
using HttpReply = std::optional<Bytes>;

/// The phone's HTTP client. It never blocks.
class Http
{
public:
    virtual ~Http() = default;

    /// Answers exactly once, between frames and never from inside this call. Dropping the handle abandons the request.
    virtual Handle send(HttpRequest request, std::function<void(HttpReply)> onReply) = 0;
};

} // namespace ivel::platform
