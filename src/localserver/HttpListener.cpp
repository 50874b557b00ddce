#include "localserver/HttpListener.h"

#include <httplib.h>

#include <set>

namespace ivel::server {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr std::size_t MAX_BODY_BYTES = std::size_t{4} << 20;
constexpr int LENGTH_REQUIRED = 411;

/// The game moves its transfers between frames, so a slow frame must not cost it the connection.
constexpr time_t PATIENCE_SECONDS = 30;

/// httplib applies its size limit only to a body that is sent plainly and announces its length.
bool hasUnboundedBody(const httplib::Request& request)
{
    const bool mayHaveBody = request.method != "GET" && request.method != "HEAD";
    return request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding") ||
           (mayHaveBody && !request.has_header("Content-Length"));
}

HttpRequest plainRequest(const httplib::Request& request)
{
    HttpRequest plain{.post = request.method == "POST", .path = request.path};
    plain.values.insert(request.params.begin(), request.params.end());
    for (const auto& [name, part] : request.files)
        plain.values.emplace(name, part.content);
    return plain;
}

} // namespace

/// httplib's own stop does nothing before its thread has started, and waits out every idle connection. This server
/// keeps its sockets in view instead, so that it can shut them all.
class HttpListener::Server : public httplib::Server
{
public:
    ~Server() override { ::close(_listening); }

    int bindToFreePort()
    {
        // The default options include SO_REUSEPORT, with which two servers could be given the same port.
        set_socket_options([](socket_t) {});
        set_tcp_nodelay(true);
        const int port = bind_to_any_port(LOOPBACK);
        if (port < 0)
            throw std::runtime_error("local server: no free loopback port");
        _listening = svr_sock_;
        // The default queue of five would stall a board's ten pictures for a second.
        ::listen(_listening, SOMAXCONN);
        return port;
    }

    void shutAll()
    {
        const std::scoped_lock lock(_mutex);
        _stopped = true;
        svr_sock_ = INVALID_SOCKET;
        ::shutdown(_listening, SHUT_RDWR);
        for (const socket_t connection : _connections)
            ::shutdown(connection, SHUT_RDWR);
    }

private:
    bool process_and_close_socket(socket_t connection) override
    {
        const auto answerOnce = [this](httplib::Stream& stream) {
            bool closed = false;
            return process_request(stream, true, closed, nullptr);
        };
        const bool answered =
            admit(connection) &&
            httplib::detail::process_client_socket(connection, PATIENCE_SECONDS, 0, PATIENCE_SECONDS, 0, answerOnce);
        const std::scoped_lock lock(_mutex);
        _connections.erase(connection);
        ::shutdown(connection, SHUT_RDWR);
        ::close(connection);
        return answered;
    }

    bool admit(socket_t connection)
    {
        const std::scoped_lock lock(_mutex);
        _connections.insert(connection);
        return !_stopped;
    }

    socket_t _listening = INVALID_SOCKET;
    std::mutex _mutex;
    std::set<socket_t> _connections;
    bool _stopped = false;
};

HttpListener::HttpListener()
    : _server(std::make_unique<Server>()),
      _url(std::string("http://") + LOOPBACK + ':' + std::to_string(_server->bindToFreePort()))
{}

HttpListener::~HttpListener()
{
    _server->shutAll();
    if (_thread.joinable())
        _thread.join();
}

void HttpListener::start(Handler handler)
{
    const auto answer = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        const HttpReply reply = handler(plainRequest(request));
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    };
    _server->Get(".*", answer);
    _server->Post(".*", answer);
    _server->set_payload_max_length(MAX_BODY_BYTES);
    _server->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (!hasUnboundedBody(request))
            return Server::HandlerResponse::Unhandled;
        response.status = LENGTH_REQUIRED;
        return Server::HandlerResponse::Handled;
    });
    _thread = std::thread([this] { _server->listen_after_bind(); });
}

} // namespace ivel::server
