#include "localserver/LocalServer.h"

#include "localserver/HttpListener.h"
#include "localserver/Site.h"

namespace ivel::server {

struct LocalServer::Parts
{
    // The site needs the listener's address, yet must outlive the listener's threads.
    std::optional<Site> site;
    HttpListener listener;
};

LocalServer::LocalServer(const ServerOptions& options) : _parts(std::make_unique<Parts>())
{
    Site& site = _parts->site.emplace(options, url());
    _parts->listener.start([&site](HttpRequest request) { return site.answer(std::move(request)); });
}

LocalServer::~LocalServer() = default;

const std::string& LocalServer::url() const
{
    return _parts->listener.url();
}

} // namespace ivel::server
