#pragma once

#include "desktop/system/CurlHttp.h"
#include "platform/Callback.h"
#include "platform/Clock.h"

#include <list>

namespace ivel::test {

/// What happens to the requests that match, in place of a prompt answer from the server.
struct HttpScript
{
    static constexpr int ALWAYS = -1;

    /// Looked for in the address and in the fields that are no files: "game_action8", "\"list_fa\"". Empty matches all.
    std::string match;
    std::optional<std::string> reply; ///< answered without asking the server
    bool fail = false;                ///< a network error
    std::chrono::milliseconds delay{
        0}; ///< on the virtual clock; beyond the request's time limit it fails at that limit
    int times = 1;
    std::function<std::string(const std::string&)> garble; ///< changes the server's own reply on its way
};

/// Real HTTP made repeatable: between two frames the requests go to the server one at a time, in the order of their
/// sending, and each is answered before the next frame unless a script says otherwise.
class ScriptedHttp : public platform::Http
{
public:
    explicit ScriptedHttp(const platform::Clock& clock) : _clock(clock) {}

    /// Of several scripts that match a request, the oldest one that is not used up holds.
    void script(HttpScript script) { _scripts.push_back(std::move(script)); }
    void reply(std::string match, std::string body) { script({.match = std::move(match), .reply = std::move(body)}); }
    void fail(std::string match) { script({.match = std::move(match), .fail = true}); }
    /// Decides for every request that no script matches.
    void improvise(std::function<HttpScript()> decide) { _improvise = std::move(decide); }
    void clearScripts() { _scripts.clear(); }

    /// The requests sent since the last `forget`, oldest first; `match` as in a script.
    std::vector<platform::HttpRequest> requests(std::string_view match = {}) const;
    void forget() { _sent.clear(); }

    /// The value of a request's field; empty when it has none of that name.
    static std::string field(const platform::HttpRequest& request, std::string_view name);

    /// Asks a server on behalf of the test itself: at once, unrecorded and unscripted. Only loopback can be reached.
    platform::HttpReply fetch(const platform::HttpRequest& request);

    platform::Handle send(platform::HttpRequest request, std::function<void(platform::HttpReply)> onReply) override;

    /// Answers what is due.
    void settle();

private:
    struct Waiting
    {
        platform::HttpRequest request;
        HttpScript script;
        std::chrono::milliseconds due;
        platform::Callback<platform::HttpReply> caller;
    };

    HttpScript takeScript(const platform::HttpRequest& request);
    platform::HttpReply replyTo(const Waiting& waiting);

    const platform::Clock& _clock;
    desktop::CurlHttp _client;
    std::vector<HttpScript> _scripts;
    std::function<HttpScript()> _improvise;
    std::vector<platform::HttpRequest> _sent;
    std::list<Waiting> _waiting;
};

} // namespace ivel::test
