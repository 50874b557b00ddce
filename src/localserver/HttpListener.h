// HTTP on a free loopback port, one request a connection. It bounds what a peer can send, hands each request to one
// handler as plain data, and stops at once even while a peer holds a connection open.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace ivel::server {

struct HttpRequest
{
    bool post = false;
    std::string path;
    /// The query's variables, the form's variables and an upload's parts, by name.
    std::map<std::string, std::string> values;
};

struct HttpReply
{
    static constexpr int OK = 200;
    static constexpr int NOT_FOUND = 404;
    static constexpr int INTERNAL_ERROR = 500;

    int status = OK;
    std::string contentType = "text/plain";
    std::string body;
};

class HttpListener
{
public:
    using Handler = std::function<HttpReply(HttpRequest)>;

    /// Takes the port; connections wait until `start`.
    HttpListener();
    ~HttpListener();

    const std::string& url() const { return _url; }

    /// The handler runs on several threads at once, until the listener is destroyed.
    void start(Handler handler);

private:
    class Server;

    std::unique_ptr<Server> _server;
    std::string _url;
    std::thread _thread;
};

} // namespace ivel::server
