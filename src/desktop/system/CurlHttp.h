#pragma once

#include "platform/Http.h"

#include <list>
#include <memory>

namespace ivel::desktop {

/// The phone's HTTP client, on libcurl's multi interface. Nothing happens behind the frame loop's back: transfers
/// move in `transfer` and are answered in `deliver`. Certificates are verified.
class CurlHttp : public platform::Http
{
public:
    CurlHttp();
    ~CurlHttp() override;

    platform::Handle send(platform::HttpRequest request, std::function<void(platform::HttpReply)> onReply) override;

    /// Moves the bytes that can be moved, waiting at most `patience` for the network first.
    void transfer(std::chrono::milliseconds patience = {});

    /// Answers the requests that have ended, in the order in which they were sent.
    void deliver();

    /// Whether a request still needs `transfer`.
    bool busy() const;

private:
    class Session;
    class Transfer;

    std::unique_ptr<Session> _session;
    std::list<Transfer> _transfers;
};

} // namespace ivel::desktop
