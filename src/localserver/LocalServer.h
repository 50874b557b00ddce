// The contest server and the maker's portal in one, for a build that names no hosts. It listens on a free loopback
// port from construction to destruction and answers on threads of its own. docs/protocol.md describes what it speaks.
#pragma once

#include "localserver/ServerOptions.h"

#include <memory>
#include <string>
#include <string_view>

namespace ivel::server {

/// Where an offerwall credits a reward: a form POST of `stars`, optionally `remad=1` (ad-free), and either `user`
/// (the scrambled device id) or `id` (the plain one).
inline constexpr std::string_view OFFERWALL_CREDIT_PATH = "/offerwall/credit";

class LocalServer
{
public:
    /// Throws `std::exception` when the data cannot be opened, a content file is broken or no port is free.
    explicit LocalServer(const ServerOptions& options);
    ~LocalServer();

    /// The base address of both the contest server and the portal, without a closing slash: "http://127.0.0.1:40123".
    const std::string& url() const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace ivel::server
