/*
 * Answers the server's requests: `answer` takes a lock, then sends a GET to a page or picture and
 * a POST through a table of endpoints. A POST's fields become JSON, `carryOut` turns the day if
 * needed and runs the handler in a transaction, and `envelope` wraps the result. A refusal comes
 * back in the same envelope with its own error code, while other standard exceptions become an
 * internal error.
 */
#include "localserver/Site.h"

#include "localserver/EntryPictures.h"
#include "localserver/LocalServer.h"
#include "localserver/Refusal.h"
#include "localserver/Schema.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace ivel::server {
namespace {

constexpr std::string_view CLICK_LOG_PATH = "/minigame/house_icon_log.php";

enum class Framing
{
    Action, ///< The fields are one JSON object in the form variable "myObject".
    Form    ///< The fields are the form's variables or the upload's parts themselves.
};

Json fieldsOf(HttpRequest request, Framing framing)
{
    // Parsing without exceptions turns malformed text into a discarded value, in which `flagOf`
    // finds no flag.
    if (framing == Framing::Action)
        return Json::parse(request.values["myObject"], nullptr, false);
    return request.values;
}

/// The contest server's flag stands at the top of the request, the portal's inside "info".
std::string flagOf(const Json& request)
{
    // A flag that is missing or not a string becomes an empty one, so the reply still carries the
    // member.
    const Json& holder = request.contains("info") ? request.at("info") : request;
    const bool found = holder.contains("flag") && holder.at("flag").is_string();
    return found ? holder.at("flag").get<std::string>() : "";
}

// Broken UTF-8 in a text is replaced, because `dump` would otherwise throw and the reply would be
// lost.
HttpReply envelope(std::string_view errcode, const std::string& flag, const Json& result)
{
    const Json reply{{"info", {{"errcode", errcode}, {"flag", flag}}}, {"result", result}};
    return {.contentType = "application/json; charset=utf-8",
            .body = reply.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

HttpReply pictureReply(std::string_view bytes)
{
    return {.contentType = isJpeg(bytes) ? "image/jpeg" : "image/png", .body = std::string(bytes)};
}

} // namespace

struct Site::Endpoint
{
    std::string_view path;
    Framing framing;
    // A plain function pointer takes only lambdas without captures, so the site comes as an
    // argument.
    Json (*handler)(Site&, const Fields&, Moment);
};

// Members are built in the order of Site.h, not of this list: players, shows and contest follow
// the database and are ready before the offerwall and the actions receive them.
Site::Site(const ServerOptions& options, const std::string& url)
    : _clock(options.clock), _files(options.files), _samples(options.samples ? Samples(_files) : Samples()),
      _database(openDatabase(options.dataFolder)), _portal(_database, _files, options, url),
      _offerwall(_players, options.scramblerKey, options.scramblerAlphabet),
      _actions(_contest, _players, _shows, _portal, options.seed.value_or(std::random_device()()))
{}

HttpReply Site::answer(HttpRequest request)
{
    // The portal's content gives some pictures as whole paths, which a client may append to a root that ends in "/".
    if (request.path.starts_with("//"))
        request.path.erase(0, 1);

    // Held until the reply is complete, since requests share the database and `_day`.
    const std::scoped_lock lock(_mutex);
    try {
        return request.post ? post(std::move(request)) : get(request);
    } catch (const std::exception& error) {
        return {.status = HttpReply::INTERNAL_ERROR, .body = error.what()};
    }
}

Moment Site::catchUp()
{
    const Moment now = Moment::at(std::chrono::system_clock::to_time_t(_clock()));
    // `_day` starts empty, so the first POST of each run does this work too. A clock set back to
    // another day also counts as a change.
    if (_day != now.day) {
        Transaction transaction(_database);
        _contest.closeEarlierDays(now);
        _samples.stock(_contest, _shows, now);
        transaction.commit();
        // Set only after the commit: if a step above throws, the next POST tries again.
        _day = now.day;
    }
    return now;
}

HttpReply Site::get(const HttpRequest& request)
{
    if (request.path == "/") {
        const auto language = request.values.find("LANG");
        return {.contentType = "text/html; charset=utf-8",
                .body = _portal.moreGamesPage(language == request.values.end() ? "" : language->second)};
    }
    if (request.path == CLICK_LOG_PATH)
        return {};
    // The portal's pictures win where an entry picture has the same path.
    if (const auto picture = _portal.findPicture(request.path))
        return pictureReply(*picture);
    if (const auto picture = findEntryPicture(request.path, _contest, _files))
        return pictureReply(*picture);
    return {.status = HttpReply::NOT_FOUND};
}

HttpReply Site::post(HttpRequest request)
{
    static constexpr auto CHECK_VERSION = [](Site& site, const Fields& fields, Moment) {
        return site._portal.checkVersion(fields);
    };
    static constexpr std::array ENDPOINTS{
        Endpoint{"/android/glivel/contest_action_v1.470.php", Framing::Action,
                 [](Site& site, const Fields& fields, Moment now) { return site._actions.perform(fields, now); }},
        Endpoint{"/android/glivel/contest_upload.php", Framing::Form,
                 [](Site& site, const Fields& fields, Moment now) {
                     return site._actions.upload(EntryKind::Photo, fields, now);
                 }},
        Endpoint{"/android/glivel/cartoon_upload.php", Framing::Form,
                 [](Site& site, const Fields& fields, Moment now) {
                     return site._actions.upload(EntryKind::Strip, fields, now);
                 }},
        Endpoint{"/minigame/game_action8.php", Framing::Action, CHECK_VERSION},
        Endpoint{"/minigame/game_action_ios2.php", Framing::Action, CHECK_VERSION},
        Endpoint{"/minigame/adoru_action.php", Framing::Action,
                 [](Site& site, const Fields& fields, Moment) { return site._portal.takeReport(fields); }},
        Endpoint{OFFERWALL_CREDIT_PATH, Framing::Form,
                 [](Site& site, const Fields& fields, Moment) { return site._offerwall.credit(fields); }},
    };

    const auto endpoint = std::ranges::find(ENDPOINTS, request.path, &Endpoint::path);
    if (endpoint == ENDPOINTS.end())
        return {.status = HttpReply::NOT_FOUND};

    // Kept in a variable because the handler reads it and the flag is needed again after a
    // refusal.
    const Json fields = fieldsOf(std::move(request), endpoint->framing);
    try {
        return envelope("TRUE", flagOf(fields), carryOut(*endpoint, Fields(fields)));
    } catch (const Refusal& refusal) {
        // By now `carryOut` has left its transaction without a commit.
        return envelope(refusal.errcode, flagOf(fields), Json::object());
    }
}

Json Site::carryOut(const Endpoint& endpoint, const Fields& request)
{
    // Must precede the transaction below: it commits its own, so a refused request does not undo
    // the turn of the day.
    const Moment now = catchUp();
    Transaction transaction(_database);
    Json result = endpoint.handler(*this, request, now);
    transaction.commit();
    return result;
}

} // namespace ivel::server
