#include "localserver/LocalServer.h"

namespace ivel::server {

// UNFINISHED
struct LocalServer::Parts
{
    std::string url = "http://127.0.0.1:9";
};

LocalServer::LocalServer(ServerOptions) : _parts(std::make_unique<Parts>()) {}

LocalServer::~LocalServer() = default;

const std::string& LocalServer::url() const
{
    return _parts->url;
}

} // namespace ivel::server
