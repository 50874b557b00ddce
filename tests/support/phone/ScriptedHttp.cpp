/*
 * `send` records a request, picks its script and queues it with a due time on the virtual clock;
 * `settle` later answers what is due. An answer comes from the script or from a real request to a
 * loopback server, which blocks until it is finished, so that replies arrive in a fixed order. An
 * empty reply stands for a network error throughout.
 */
#include "support/phone/ScriptedHttp.h"

#include <algorithm>

namespace ivel::test {

using platform::HttpField;
using platform::HttpReply;
using platform::HttpRequest;

namespace {

// The closing colon demands a port and keeps out longer host names that begin alike.
constexpr std::string_view LOOPBACK = "http://127.0.0.1:";
constexpr std::chrono::milliseconds PATIENCE{100};

bool matches(const HttpRequest& request, std::string_view match)
{
    const auto holdsMatch = [&](const HttpField& field) {
        return field.fileName.empty() && field.value.find(match) != std::string::npos;
    };
    return request.url.find(match) != std::string::npos || std::ranges::any_of(request.fields, holdsMatch);
}

} // namespace

std::vector<HttpRequest> ScriptedHttp::requests(std::string_view match) const
{
    std::vector<HttpRequest> found;
    std::ranges::copy_if(_sent, std::back_inserter(found), [&](const auto& sent) { return matches(sent, match); });
    return found;
}

std::string ScriptedHttp::field(const HttpRequest& request, std::string_view name)
{
    const auto found = std::ranges::find(request.fields, name, &HttpField::name);
    return found == request.fields.end() ? std::string() : found->value;
}

HttpReply ScriptedHttp::fetch(const HttpRequest& request)
{
    if (!request.url.starts_with(LOOPBACK))
        return std::nullopt;

    HttpReply reply;
    // The callback writes to a local variable, so the loop below must see the transfer through
    // before this returns.
    const platform::Handle handle = _client.send(request, [&](HttpReply arrived) { reply = std::move(arrived); });
    while (_client.busy())
        _client.transfer(PATIENCE);
    _client.deliver();
    return reply;
}

platform::Handle ScriptedHttp::send(HttpRequest request, std::function<void(HttpReply)> onReply)
{
    _sent.push_back(request);
    // The script is chosen at sending: one added later does not touch a request that already
    // waits.
    HttpScript script = takeScript(request);
    // With a delay of 30 s and a limit of 10 s the request is due after 10 s, and `replyTo` then
    // fails it. A delay equal to the limit is still answered.
    const auto due = _clock.epochTime() + std::min(script.delay, request.timeLimit);
    _waiting.push_back({.request = std::move(request), .script = std::move(script), .due = due});
    return _waiting.back().caller.bind(std::move(onReply));
}

void ScriptedHttp::settle()
{
    // What an answer sends in turn waits for the next frame, as it would on a real network.
    for (auto round = std::exchange(_waiting, {}); Waiting & waiting : round) {
        // An unwanted request is dropped before the server is asked, though its script has been
        // used up by one.
        if (!waiting.caller.wanted())
            continue;
        if (waiting.due <= _clock.epochTime())
            waiting.caller.answer(replyTo(waiting));
        else
            _waiting.push_back(std::move(waiting));
    }
}

HttpScript ScriptedHttp::takeScript(const HttpRequest& request)
{
    for (HttpScript& script : _scripts) {
        // A script with `times` 2 serves two requests and then lets later scripts have their turn;
        // ALWAYS is -1 and never counts down to 0.
        if (script.times == 0 || !matches(request, script.match))
            continue;
        if (script.times != HttpScript::ALWAYS)
            --script.times;
        return script;
    }
    return _improvise ? _improvise() : HttpScript();
}

HttpReply ScriptedHttp::replyTo(const Waiting& waiting)
{
    const HttpScript& script = waiting.script;
    if (script.fail || script.delay > waiting.request.timeLimit)
        return std::nullopt;
    // A scripted reply comes first, so `garble` has no effect beside it.
    std::optional<std::string> text = script.reply;
    if (!text) {
        HttpReply reply = fetch(waiting.request);
        if (!reply || !script.garble)
            return reply;
        text = script.garble(std::string(platform::asText(*reply)));
    }
    // A text of exactly the permitted size still passes.
    if (text->size() > waiting.request.maxReplyBytes)
        return std::nullopt;
    return platform::Bytes(text->begin(), text->end());
}

} // namespace ivel::test
