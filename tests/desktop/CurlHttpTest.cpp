/*
 * Sends requests through the curl client to a real HTTP server that runs on a thread of the
 * fixture. send() only starts a request and returns its handle, transfer() moves the bytes, and
 * deliver() calls the callbacks with the replies. settle() runs these steps to the end, and
 * fetch() wraps one whole exchange, giving the body or nothing on failure.
 */
#include "desktop/system/CurlHttp.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

namespace ivel::desktop {
namespace {

using namespace std::literals;
using platform::HttpReply;
using platform::HttpRequest;

/// A server of its own, so that the framing is compared with bytes written out here.
class CurlHttpTest : public testing::Test
{
protected:
    CurlHttpTest()
    {
        using httplib::Request, httplib::Response;
        _server.Post("/echo", [](const Request& request, Response& response) {
            response.body = request.get_header_value("Content-Type") + '\n' + request.body;
        });
        _server.Post("/parts", [](const Request&, Response& response, const httplib::ContentReader& read) {
            const auto onPart = [&](const httplib::MultipartFormData& part) {
                response.body += '[' + part.name + ',' + part.filename + ']';
                return true;
            };
            // The reader goes on only while its callbacks return true, hence the comma expression
            // after the append.
            read(onPart, [&](const char* data, std::size_t size) { return response.body.append(data, size), true; });
        });
        _server.Get("/kilobyte", [](const Request&, Response& response) { response.body.assign(1000, 'x'); });
        _server.Get("/moved", [](const Request&, Response& response) { response.set_redirect("/kilobyte"); });
        _server.Get("/trap", [](const Request&, Response& response) { response.set_redirect("file:///etc/passwd"); });
        // Holds the request open until the destructor releases it, so a client can leave only by
        // time limit or by dropping its handle.
        _server.Get("/silent", [this](const Request&, Response&) { _released.wait(); });
        _server.set_keep_alive_max_count(1);
        // Binding before the thread starts makes the port known, so host is complete before any
        // test runs.
        host = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::yield();
    }

    ~CurlHttpTest() override
    {
        // Comes before stop(), because the server's thread cannot finish while a handler of
        // /silent still waits.
        _release.set_value();
        _server.stop();
    }

    void settle()
    {
        // Nothing is delivered until every transfer has ended, so several replies can be waiting
        // when the first callback runs.
        while (http.busy())
            http.transfer(10ms);
        http.deliver();
    }

    std::optional<std::string> fetch(const HttpRequest& request)
    {
        std::vector<HttpReply> replies;
        const auto handle = http.send(request, [&](HttpReply reply) { replies.push_back(std::move(reply)); });
        EXPECT_TRUE(replies.empty()) << "answered from inside the call";
        settle();
        EXPECT_EQ(replies.size(), 1U);
        EXPECT_FALSE(handle.pending());
        // at() throws if no reply came, as the expectation above does not end the function.
        return replies.at(0) ? std::optional(std::string(platform::asText(*replies[0]))) : std::nullopt;
    }

    CurlHttp http;
    std::string host;

private:
    std::promise<void> _release;
    std::shared_future<void> _released = _release.get_future();
    httplib::Server _server;
    // Declared last and so destroyed first: it joins while the server and the future are still
    // alive.
    std::jthread _thread;
};

TEST_F(CurlHttpTest, FramesFormsAndUploads)
{
    // A space becomes %20 and not a plus, the Korean syllable becomes its three UTF-8 bytes, and
    // an empty value still sends its name.
    EXPECT_EQ(fetch({.url = host + "/echo", .kind = HttpRequest::Kind::Form, .fields = {{"a", "1+1 &=벨"}, {"b", ""}}}),
              "application/x-www-form-urlencoded\na=1%2B1%20%26%3D%EB%B2%A8&b=");

    // A leading @ is sent as plain text. The s suffix keeps the zero byte and what follows it in
    // the string.
    EXPECT_EQ(fetch({.url = host + "/parts",
                     .kind = HttpRequest::Kind::Multipart,
                     .fields = {{"nick", "@이벨"}, {"title", ""}, {"img", "\xFF\0\r\n"s, "img", "image/jpeg"}}}),
              "[nick,]@이벨[title,][img,img]\xFF\0\r\n"s);
}

TEST_F(CurlHttpTest, EveryKindOfFailureIsOneEmptyAnswer)
{
    // The redirect is followed, and a body of exactly the limit is accepted; one byte less
    // allowed, below, fails.
    EXPECT_TRUE(fetch({.url = host + "/moved", .maxReplyBytes = 1000}));

    EXPECT_FALSE(fetch({.url = host + "/kilobyte", .maxReplyBytes = 999}));
    EXPECT_FALSE(fetch({.url = host + "/silent", .timeLimit = 20ms}));
    for (const auto& url : {host + "/missing", host + "/trap", "file:///etc/passwd"s, "http://127.0.0.1:1/"s, ""s})
        EXPECT_FALSE(fetch({.url = url})) << url;
}

TEST_F(CurlHttpTest, ADroppedHandleIsNeverAnsweredEvenWhenItsReplyIsAlreadyIn)
{
    platform::Handle second;
    // Runs while both replies are in, and drops its own handle as well as the one whose callback
    // is next.
    platform::Handle first = http.send({.url = host + "/kilobyte"}, [&](const HttpReply&) {
        first.reset();
        second.reset();
    });
    second = http.send({.url = host + "/kilobyte"}, [](const HttpReply&) { ADD_FAILURE(); });
    // Dropped at once, so it must no longer count as busy; otherwise settle() would wait for the
    // hour to pass.
    http.send({.url = host + "/silent", .timeLimit = 1h}, [](const HttpReply&) { ADD_FAILURE(); }).reset();

    settle();
    EXPECT_FALSE(first.pending());
}

} // namespace
} // namespace ivel::desktop
