/*
 * Answers the contest server's requests in JSON. perform picks a handler by the request's flag and
 * hands it the fields, the moment and the kind of entry, so one handler can serve photos and
 * strips; upload is a separate way in for new entries. The handlers leave the rules to the objects
 * they call and shape the answer. Two of them depend on earlier calls: list remembers the device
 * at the board, and boardVote counts that device's votes until gameInfo clears them.
 */
#include "localserver/ContestActions.h"

#include "localserver/Contest.h"
#include "localserver/EntryPictures.h"
#include "localserver/Players.h"
#include "localserver/Portal.h"
#include "localserver/Refusal.h"
#include "localserver/Shows.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace ivel::server {
namespace {

constexpr int VOTES_FOR_AN_ENTRY = 5;
constexpr std::int64_t MAX_LEVEL = 5;
constexpr std::size_t SHOWS_A_REPLY = 10;
constexpr std::size_t PAIR = 2;
constexpr std::size_t MAX_NICK_BYTES = 128;
constexpr std::size_t MAX_TITLE_BYTES = 512;
constexpr std::size_t MAX_SHOW_BYTES = 2048;

struct ListType
{
    std::int64_t code;
    Listing listing;
    const char* authorField;
};

// Types 2 and 6 both list one author's entries, but 2 takes the author from id and 6 from search.
// The other listings ignore the author. A code without a row, such as 3, is refused as malformed.
constexpr std::array LIST_TYPES{
    ListType{0, Listing::Newest, "id"}, ListType{1, Listing::MostVotes, "id"},    ListType{2, Listing::ByAuthor, "id"},
    ListType{4, Listing::Queens, "id"}, ListType{6, Listing::ByAuthor, "search"},
};

Json rowOf(const Entry& entry)
{
    return {{"idx", entry.idx},
            {"id", entry.device},
            {"nick", entry.nick},
            {"title", entry.title},
            {"filename", fileNameOf(entry)},
            {"vote", entry.votes},
            {"regdt", dateText(entry.enteredAt)},
            {"activeYN", entry.running ? "Y" : "N"}};
}

// Without an entry the value is null, so the reply keeps its queen key even when there is no
// queen.
Json rowOf(const std::optional<Entry>& entry)
{
    return entry ? rowOf(*entry) : Json();
}

Json rowOf(const Show& show)
{
    return {{"idx", show.idx}, {"id", show.device}, {"nick", show.nick}, {"sdata", show.data}};
}

template <class Record>
Json rowsOf(const std::vector<Record>& records)
{
    Json rows = Json::array();
    for (const Record& record : records)
        rows.push_back(rowOf(record));
    return rows;
}

// Takes the records by value, because it shuffles and cuts them. If there are fewer than wanted it
// sends them all, and cnt is the number sent, not the number available: 7 photos give a pair and
// cnt 2, a single one gives cnt 1.
template <class Record>
Json randomSelection(std::vector<Record> records, std::size_t most, std::mt19937& chance)
{
    std::ranges::shuffle(records, chance);
    records.resize(std::min(records.size(), most));
    return {{"select", rowsOf(records)}, {"cnt", records.size()}};
}

} // namespace

Json ContestActions::perform(const Fields& request, Moment now)
{
    // Declared inside the member function, where the private handlers and Call can be named.
    // Handlers that do not read the kind leave it at its default.
    struct Action
    {
        std::string_view flag;
        Json (ContestActions::*handler)(const Call&);
        EntryKind kind = EntryKind::Photo;
    };
    // rand_vote goes straight to vote, so it does not count towards an entry given back as the two
    // board votes do.
    static constexpr std::array ACTIONS{
        Action{"game_info", &ContestActions::gameInfo},
        Action{"list_fa", &ContestActions::list, EntryKind::Photo},
        Action{"list_ca", &ContestActions::list, EntryKind::Strip},
        Action{"vote", &ContestActions::boardVote, EntryKind::Photo},
        Action{"vote_cartoon", &ContestActions::boardVote, EntryKind::Strip},
        Action{"rand_vote", &ContestActions::vote, EntryKind::Photo},
        Action{"remove", &ContestActions::remove, EntryKind::Photo},
        Action{"remove_ca", &ContestActions::remove, EntryKind::Strip},
        Action{"report_ca", &ContestActions::report},
        Action{"save", &ContestActions::saveShow},
        Action{"randData", &ContestActions::randomShows},
        Action{"select_rand", &ContestActions::randomPair},
        Action{"save_lv", &ContestActions::saveLevel},
        Action{"upstar", &ContestActions::rewards},
    };

    const std::string flag = request.code("flag");
    const auto action = std::ranges::find(ACTIONS, flag, &Action::flag);
    if (action == ACTIONS.end())
        throw MALFORMED;
    return (this->*action->handler)({request, now, action->kind});
}

Json ContestActions::upload(EntryKind kind, const Fields& request, Moment now)
{
    // Only a strip brings a title and a thumbnail; a photo is entered with both empty.
    const bool strip = kind == EntryKind::Strip;
    const Entry entry{.kind = kind,
                      .device = request.code("id"),
                      .nick = request.text("nick", MAX_NICK_BYTES),
                      .title = strip ? request.text("title", MAX_TITLE_BYTES) : "",
                      .enteredAt = now.seconds};
    const std::string_view thumbnail = strip ? request.jpeg("thm") : std::string_view();
    return {{"idx", _contest.enter(entry, request.jpeg("img"), thumbnail, now)}};
}

Json ContestActions::gameInfo(const Call& call)
{
    const std::string device = call.fields.code("id");
    // The count starts again here, so four votes cast before this call no longer lead to a fifth.
    _votesThisRun.erase(device);

    // The portal's answer is the base, and the contest's own values are set over it.
    Json result = _portal.gameInfo();
    result["svrtime"] = call.now.seconds;
    result["cnt"] = _players.entriesUsed(device, call.now);
    result["queen"] = rowOf(_contest.latestQueen(EntryKind::Photo));
    result["caqueen"] = rowOf(_contest.latestQueen(EntryKind::Strip));
    result["star_cnt"] = _players.takeVoteBonus(device);
    if (_players.isAdFree(device))
        result["adfree"] = "true";
    // The first push_back turns a missing lv_list into an array, so a device without levels adds
    // no list to the reply.
    for (const Players::Level& level : _players.levels(device))
        result["lv_list"].push_back({{"fcode", level.series}, {"lv", level.level}});
    return result;
}

Json ContestActions::list(const Call& call)
{
    const auto type = std::ranges::find(LIST_TYPES, call.fields.number("lType"), &ListType::code);
    if (type == LIST_TYPES.end())
        throw MALFORMED;
    const Contest::Page page =
        _contest.page(call.kind, type->listing, call.fields.code(type->authorField), call.fields.number("sidx"));
    // Set after the page was read, so a refused request leaves the earlier device in place. For
    // type 6 it is still the id, not the author searched for.
    _deviceAtBoard = call.fields.code("id");
    return {{"rank", rowsOf(page.entries)}, {"cnt", page.total}};
}

Json ContestActions::vote(const Call& call)
{
    const std::int64_t idx = call.fields.number("idx");
    _contest.vote(call.kind, idx);
    return {{"idx", idx}};
}

Json ContestActions::boardVote(const Call& call)
{
    // The vote comes first: if it is refused, the throw skips the count. The 5th, 10th and 15th
    // vote each give an entry back.
    Json result = vote(call);
    if (++_votesThisRun[_deviceAtBoard] % VOTES_FOR_AN_ENTRY == 0)
        _players.giveEntryBack(_deviceAtBoard, call.now);
    return result;
}

Json ContestActions::remove(const Call& call)
{
    const std::int64_t idx = call.fields.number("idx");
    _contest.remove(call.kind, idx, call.fields.code("id"));
    return {{"idx", idx}};
}

Json ContestActions::report(const Call& call)
{
    _contest.reportStrip(call.fields.number("idx"), call.fields.code("id"), call.now);
    return Json::object();
}

Json ContestActions::saveShow(const Call& call)
{
    const Show show{.device = call.fields.code("id"),
                    .nick = call.fields.text("nick", MAX_NICK_BYTES),
                    .data = call.fields.text("sdata", MAX_SHOW_BYTES)};
    // The data only has to parse as JSON. It goes on as text, and rowOf sends it as a string, not
    // as nested JSON.
    if (!Json::accept(show.data))
        throw MALFORMED;
    _shows.save(show, call.fields.code("fcode"));
    return Json::object();
}

Json ContestActions::randomShows(const Call& call)
{
    return randomSelection(_shows.ofOthers(call.fields.code("id"), call.fields.code("fcode")), SHOWS_A_REPLY, _chance);
}

Json ContestActions::randomPair(const Call& call)
{
    return randomSelection(_contest.runningPhotosOfOthers(call.fields.code("id")), PAIR, _chance);
}

Json ContestActions::saveLevel(const Call& call)
{
    _players.saveLevel(call.fields.code("id"), {call.fields.code("fcode"), call.fields.number("lv", MAX_LEVEL)});
    return Json::object();
}

Json ContestActions::rewards(const Call& call)
{
    const std::string device = call.fields.code("id");
    // remad is sent either way, as 1 or 0, while gameInfo sets adfree only when it holds.
    return {{"upstar", _players.takeStars(device)}, {"remad", _players.isAdFree(device) ? 1 : 0}};
}

} // namespace ivel::server
