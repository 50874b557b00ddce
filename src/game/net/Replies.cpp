#include "game/net/Replies.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace ivel {
namespace {

/// A row can cost a picture and a texture, so the rest of a longer list is left unread.
constexpr std::size_t MOST_ROWS = 200;

using Json = nlohmann::json;

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
/// The first seconds of 2000 and of 2200. No server's clock reads earlier, and the later is far ahead, yet safe in any
/// clock's arithmetic: a server time outside them tells none.
constexpr double FIRST_EPOCH_SECOND = 946'684'800;
constexpr double LAST_EPOCH_SECOND = 7'258'118'400;
constexpr std::string_view BLANKS = " \t\r\n";

double numberIn(std::string_view text)
{
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return 0;
    text = text.substr(first, text.find_last_not_of(BLANKS) - first + 1);

    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool whole = error == std::errc{} && end == text.data() + text.size();
    return whole && std::isfinite(value) ? value : NOT_A_NUMBER;
}

/// The members of one JSON object, converted on demand. Any other JSON value reads as an object without members.
class Members
{
public:
    explicit Members(const Json& object) : _object(object) {}

    const Json* find(const char* name) const
    {
        const auto member = _object.find(name);
        return member == _object.end() ? nullptr : &*member;
    }

    std::string text(const char* name) const
    {
        const Json* value = find(name);
        if (value && value->is_number())
            return value->dump();
        if (!value || !value->is_string())
            return {};
        const auto& text = value->get_ref<const std::string&>();
        return text.substr(0, text.find('\0')); // Paths and addresses would end there unnoticed.
    }

    /// None for a member that is missing or null, which is not the same as an empty text.
    std::optional<std::string> optionalText(const char* name) const
    {
        const Json* value = find(name);
        return value && !value->is_null() ? std::optional(text(name)) : std::nullopt;
    }

    bool is(const char* name, std::string_view expected) const { return text(name) == expected; }

    double real(const char* name) const
    {
        const Json* value = find(name);
        if (!value)
            return NOT_A_NUMBER;
        if (value->is_null())
            return 0;
        if (value->is_number())
            return value->get<double>();
        return value->is_string() ? numberIn(value->get_ref<const std::string&>()) : NOT_A_NUMBER;
    }

    double within(const char* name, double lowest, double highest) const
    {
        const double value = real(name);
        return std::clamp(std::isnan(value) ? 0 : value, lowest, highest);
    }

    /// None for a member that is missing, null, blank or no number, which is not the same as 0.
    std::optional<double> optionalReal(const char* name) const
    {
        const std::optional<std::string> given = optionalText(name);
        if (!given || given->find_first_not_of(BLANKS) == std::string::npos)
            return std::nullopt;
        const double value = real(name);
        return std::isnan(value) ? std::nullopt : std::optional(value);
    }

    int integer(const char* name, int lowest = std::numeric_limits<int>::min()) const
    {
        // One below the limit, so that whoever counts a value up by one cannot overflow it.
        return static_cast<int>(within(name, lowest, std::numeric_limits<int>::max() - 1));
    }

    int count(const char* name) const { return integer(name, 0); }

    template <class Row>
    std::vector<Row> rows(const char* name, Row (*readRow)(const Members&)) const
    {
        std::vector<Row> rows;
        const Json* list = find(name);
        if (!list || !list->is_array())
            return rows;
        for (const Json& row : *list) {
            if (row.is_object() && rows.size() < MOST_ROWS)
                rows.push_back(readRow(Members(row)));
        }
        return rows;
    }

private:
    const Json& _object;
};

/// None where the member tells no time, as one before the year 2000 or after the first second of 2200 tells none.
std::optional<std::int64_t> epochSeconds(const Members& from, const char* name)
{
    const std::optional<double> seconds = from.optionalReal(name);
    if (!seconds || *seconds < FIRST_EPOCH_SECOND || *seconds > LAST_EPOCH_SECOND)
        return std::nullopt;
    return static_cast<std::int64_t>(*seconds);
}

BoardDataPtr makeEntry(const Members& row, std::string_view activeYN)
{
    return std::make_shared<BoardData>(row.integer("idx"), row.text("id"), row.text("nick"), row.text("title"),
                                       row.text("filename"), row.count("vote"), row.text("regdt"), activeYN);
}

BoardDataPtr readEntry(const Members& row)
{
    return makeEntry(row, row.text("activeYN"));
}

BoardDataPtr readQueen(const Json* row)
{
    return row && row->is_object() ? makeEntry(Members(*row), "N") : nullptr;
}

HouseAdRow readHouseAd(const Members& row)
{
    return {.code = row.text("code"),
            .url = row.text("url"),
            .img = row.text("img"),
            .title = row.text("title"),
            .title_e = row.text("title_e"),
            .score = row.within("score", 0, std::numeric_limits<float>::max())};
}

ExitIconRow readExitIcon(const Members& row)
{
    return {.thumbnail = row.text("thumbnail"), .code = row.text("code"), .url = row.text("url")};
}

OfferRow readOffer(const Members& row)
{
    return {.install_reward = row.is("install_reward", "Y"),
            .run_reward = row.is("run_reward", "Y"),
            .enActiveYN = row.is("enActiveYN", "Y"),
            .package_name = row.text("package_name"),
            .install_reward_f1 = row.count("install_reward_f1"),
            .img_glivel = row.text("img_glivel"),
            .img_glivel_en = row.text("img_glivel_en"),
            .img_run_kx = row.text("img_run_kx"),
            .img_run_kx_en = row.text("img_run_kx_en"),
            .install_link = row.text("install_link"),
            .run_link = row.text("run_link")};
}

GameRow readGame(const Members& row)
{
    return {.app_id = row.text("app_id"),
            .imgYN = row.is("imgYN", "Y"),
            .img_k = row.text("img_k"),
            .img_e = row.text("img_e"),
            .img_j = row.text("img_j"),
            .new_score = row.integer("new_score"),
            .fcode = row.text("fcode"),
            .thumb = row.text("thumb"),
            .thumb_g = row.text("thumb_g"),
            .title_k = row.text("title_k"),
            .title_e = row.text("title_e")};
}

LevelRow readLevel(const Members& row)
{
    return {.fcode = row.text("fcode"), .lv = row.integer("lv")};
}

NoticeData readNotice(const Members& row)
{
    return {.type = row.text("type"),
            .sdate = row.integer("sdate"),
            .edate = row.integer("edate"),
            .desc_k = row.text("desc_k"),
            .desc_e = row.text("desc_e"),
            .data = row.optionalText("data"),
            .ver_min = row.real("ver_min"),
            .ver_max = row.real("ver_max")};
}

UserData readPlayer(const Members& row)
{
    return {.idx = row.integer("idx"), .id = row.text("id"), .nick = row.text("nick"), .sdata = row.text("sdata")};
}

void read(const Members& from, VersionResult& result)
{
    const Json* offers = from.find("install_applist");
    result = {.ios_url = from.text("ios_url"),
              .more_url = from.text("more_url"),
              .version = from.real("version"),
              .housead_list = from.rows("housead_list", readHouseAd),
              .housead_path = from.text("housead_path"),
              .housead_time = from.count("housead_time"),
              .housealert_prob = from.real("housealert_prob"),
              .adzel = from.is("adzel", "true"),
              .full_banner_prob = from.real("full_banner_prob"),
              .full_banner_prob2 = from.real("full_banner_prob2"),
              .admob_exit_house = from.rows("admob_exit_house", readExitIcon),
              .install_applist = from.rows("install_applist", readOffer),
              .install_click = offers && offers->is_array() && from.is("install_click", "TRUE"),
              .video_value_unityads = from.count("video_value_unityads"),
              .video_value_rew_admob = from.count("video_value_rew_admob")};
}

void read(const Members& from, GameInfoResult& result)
{
    result = {.svrtime = epochSeconds(from, "svrtime"),
              .cnt = from.count("cnt"),
              .queen = readQueen(from.find("queen")),
              .caqueen = readQueen(from.find("caqueen")),
              .new_list = from.rows("new_list", readGame),
              .lv_list = from.rows("lv_list", readLevel),
              .star_cnt = from.count("star_cnt"),
              .adfree = from.is("adfree", "true"),
              .notice = from.rows("notice", readNotice),
              .max_cartoon_num = from.count("max_cartoon_num")};
}

void read(const Members& from, PageResult& result)
{
    result = {.rank = from.rows("rank", readEntry), .cnt = from.count("cnt")};
}

void read(const Members& from, EntryResult& result)
{
    result = {.idx = from.integer("idx")};
}

void read(const Members& from, PlayersResult& result)
{
    result = {.select = from.rows("select", readPlayer), .cnt = from.count("cnt")};
}

void read(const Members& from, PairResult& result)
{
    result = {.select = from.rows("select", readEntry), .cnt = from.count("cnt")};
}

void read(const Members& from, RewardResult& result)
{
    result = {.upstar = from.count("upstar"), .remad = from.count("remad")};
}

void read(const Members&, NoResult&) {}

} // namespace

template <class Result>
std::optional<Reply<Result>> readReply(std::string_view body)
{
    const Json json = Json::parse(body, nullptr, /*allow_exceptions=*/false);
    const Members envelope(json);
    const Json* info = envelope.find("info");
    const Json* result = envelope.find("result");
    if (!info || !info->is_object() || !result)
        return std::nullopt;

    Reply<Result> reply{.errcode = Members(*info).text("errcode"), .flag = Members(*info).text("flag")};
    read(Members(*result), reply.result);
    return reply;
}

template std::optional<Reply<VersionResult>> readReply(std::string_view);
template std::optional<Reply<GameInfoResult>> readReply(std::string_view);
template std::optional<Reply<PageResult>> readReply(std::string_view);
template std::optional<Reply<EntryResult>> readReply(std::string_view);
template std::optional<Reply<PlayersResult>> readReply(std::string_view);
template std::optional<Reply<PairResult>> readReply(std::string_view);
template std::optional<Reply<RewardResult>> readReply(std::string_view);
template std::optional<Reply<NoResult>> readReply(std::string_view);

} // namespace ivel
