/*
 * Runs HTTP requests on one libcurl multi handle, driven from outside by repeated calls. Sending
 * adds a Transfer to the list and starts it; transfer lets libcurl move bytes and records the
 * results; deliver takes out what no longer runs and answers it. A request that could not be
 * started goes the same way, so its caller gets an empty reply from deliver and never from within
 * send. Each Transfer uses the session's multi handle, which is why the session is declared before
 * the list and destroyed after it.
 */
#include "desktop/system/CurlHttp.h"

#include "desktop/system/Links.h"
#include "platform/Callback.h"
#include "platform/PercentCoding.h"

#include <curl/curl.h>

#include <algorithm>
#include <stdexcept>

namespace ivel::desktop {

using platform::HttpField;
using platform::HttpReply;
using platform::HttpRequest;

namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long CONNECT_LIMIT_MS = 10'000;
constexpr long MAX_REDIRECTS = 5;
constexpr long STATUS_CLASS = 100;
constexpr long SUCCESS_CLASS = 2;

// The release function is part of the type, so an owner stores no function pointer.
template <auto release>
struct Releaser
{
    void operator()(auto* resource) const { release(resource); }
};

template <typename Resource, auto release>
using Owned = std::unique_ptr<Resource, Releaser<release>>;

// The fields user = ab and stars = 10 become "user=ab&stars=10"; no fields give an empty body.
std::string encodeForm(const std::vector<HttpField>& fields)
{
    std::string body;
    for (const HttpField& field : fields)
        body += (body.empty() ? "" : "&") + platform::percentEncode(field.name) + '=' +
                platform::percentEncode(field.value);
    return body;
}

} // namespace

class CurlHttp::Session
{
public:
    Session()
    {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK)
            _multi.reset(curl_multi_init());
        if (!_multi)
            throw std::runtime_error("cannot start the HTTP client");
    }

    ~Session()
    {
        // Done by hand because a member is destroyed only after this body, and the multi handle
        // must go before libcurl's global state.
        _multi.reset();
        curl_global_cleanup();
    }

    CURLM* multi() const { return _multi.get(); }

private:
    Owned<CURLM, curl_multi_cleanup> _multi;
};

/// One request, from its sending to its answer.
class CurlHttp::Transfer
{
public:
    Transfer(CURLM* multi, const HttpRequest& request) : _multi(multi), _maxBytes(request.maxReplyBytes)
    {
        // A refused URL or a missing handle leaves _running false, which deliver treats as an
        // ended, failed request.
        if (_easy && isWebLink(request.url)) {
            configure(request);
            attachBody(request);
            _running = curl_multi_add_handle(_multi, _easy.get()) == CURLM_OK;
        }
    }

    // libcurl holds a pointer to this object for the received data, so it must keep its address. A
    // list node does, even when it is spliced into another list.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { detach(); }

    bool runs(const CURL* easy) const { return _easy.get() == easy; }
    bool running() const { return _running; }

    void finish(CURLcode result)
    {
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // Any 2xx status counts: 204 / 100 is 2, while 404 / 100 is 4. Redirects are followed, so
        // this is the status of the last response.
        _succeeded = result == CURLE_OK && status / STATUS_CLASS == SUCCESS_CLASS;
        detach();
    }

    // Moves the body out, so it is called once for a transfer.
    void answer() { caller.answer(_succeeded ? HttpReply(std::move(_body)) : std::nullopt); }

    platform::Callback<HttpReply> caller;

private:
    void set(CURLoption option, auto value) { curl_easy_setopt(_easy.get(), option, value); }

    void configure(const HttpRequest& request)
    {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT_MS, CONNECT_LIMIT_MS);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeLimit.count()));
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_HTTPHEADER, _headers.get());
        // The user's proxy cannot reach this machine's loopback.
        if (request.url.starts_with("http://127.0.0.1"))
            set(CURLOPT_NOPROXY, "127.0.0.1");
    }

    void attachBody(const HttpRequest& request)
    {
        // libcurl copies the encoded form, so that string may be a temporary. The multipart body
        // is read during the transfer and is therefore kept in a member. Any other kind of request
        // is sent without a body.
        if (request.kind == HttpRequest::Kind::Form) {
            set(CURLOPT_COPYPOSTFIELDS, encodeForm(request.fields).c_str());
        } else if (request.kind == HttpRequest::Kind::Multipart) {
            _parts.reset(curl_mime_init(_easy.get()));
            for (const HttpField& field : request.fields)
                addPart(field);
            set(CURLOPT_MIMEPOST, _parts.get());
        }
    }

    void addPart(const HttpField& field)
    {
        curl_mimepart* part = curl_mime_addpart(_parts.get());
        curl_mime_name(part, field.name.c_str());
        // The explicit size lets a value contain zero bytes.
        curl_mime_data(part, field.value.data(), field.value.size());
        if (!field.fileName.empty())
            curl_mime_filename(part, field.fileName.c_str());
        if (!field.contentType.empty())
            curl_mime_type(part, field.contentType.c_str());
    }

    /// Taking fewer bytes than offered makes libcurl fail the transfer.
    static std::size_t receive(char* data, std::size_t /*always one*/, std::size_t size, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        // The body never exceeds the limit, so the subtraction cannot wrap, whereas a sum of the
        // sizes might. With a limit of 1000 and 900 bytes held, 100 more are taken and 101 end the
        // transfer.
        if (size > transfer._maxBytes - transfer._body.size())
            return 0;
        transfer._body.insert(transfer._body.end(), data, data + size);
        return size;
    }

    void detach()
    {
        // May be called twice, by finish and then by the destructor; only the first call removes
        // the handle. It must happen before the handle is cleaned up.
        if (std::exchange(_running, false))
            curl_multi_remove_handle(_multi, _easy.get());
    }

    CURLM* _multi;
    /// Without this, an upload first waits up to a second for a "100 Continue".
    Owned<curl_slist, curl_slist_free_all> _headers{curl_slist_append(nullptr, "Expect:")};
    Owned<curl_mime, curl_mime_free> _parts;
    // Declared after the headers and the parts, so it is destroyed before them and never points to
    // freed ones.
    Owned<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
    platform::Bytes _body;
    std::size_t _maxBytes;
    bool _running = false;
    bool _succeeded = false;
};

CurlHttp::CurlHttp() : _session(std::make_unique<Session>()) {}

CurlHttp::~CurlHttp() = default;

platform::Handle CurlHttp::send(HttpRequest request, std::function<void(HttpReply)> onReply)
{
    return _transfers.emplace_back(_session->multi(), request).caller.bind(std::move(onReply));
}

void CurlHttp::transfer(std::chrono::milliseconds patience)
{
    // Destroying an unwanted transfer takes it off the multi handle, which cancels it. This comes
    // first so that nobody waits for the network on its behalf.
    _transfers.remove_if([](const Transfer& transfer) { return !transfer.caller.wanted(); });
    if (!busy())
        return;

    CURLM* multi = _session->multi();
    int count = 0;
    curl_multi_poll(multi, nullptr, 0, static_cast<int>(patience.count()), nullptr);
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        // Always finds one, because a transfer leaves the multi handle before it leaves the list.
        const auto ended =
            std::ranges::find_if(_transfers, [&](const Transfer& known) { return known.runs(message->easy_handle); });
        // The result is passed by value, since finish removes the handle and libcurl's message is
        // not valid after that.
        ended->finish(message->data.result);
    }
}

void CurlHttp::deliver()
{
    // Taken out first, because an answer may send new requests.
    std::list<Transfer> ended;
    for (auto next = _transfers.begin(); next != _transfers.end();) {
        // The iterator moves on before the splice, which would otherwise carry it into the other
        // list.
        const auto transfer = next++;
        if (!transfer->running())
            ended.splice(ended.end(), _transfers, transfer);
    }
    for (Transfer& transfer : ended)
        transfer.answer();
}

bool CurlHttp::busy() const
{
    return std::ranges::any_of(_transfers, &Transfer::running);
}

} // namespace ivel::desktop
