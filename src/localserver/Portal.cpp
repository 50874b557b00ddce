/*
 * Builds the portal's content once, by laying the chosen content and a patch over the quiet one,
 * and answers from it afterwards without changing it. Install clicks are the part that lives in
 * the database: a report adds or removes one, and the version check reads it back. Picture
 * addresses are mapped to embedded files, and the page of games links to those same addresses.
 */
#include "localserver/Portal.h"

#include "localserver/Database.h"
#include "localserver/Files.h"
#include "localserver/Refusal.h"
#include "localserver/ServerOptions.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace ivel::server {
namespace {

constexpr std::size_t MAX_AD_ID_BYTES = 128;
constexpr std::string_view BANNER_FOLDER = "/minigame/glivel/";

/// The pictures share one source folder, and with it their drawings; a prefix tells which address serves each.
struct Folder
{
    std::string_view path;
    std::string_view prefix;
};

// Each path ends in a slash and none begins another, so the order does not matter to the search.
constexpr std::array FOLDERS{
    Folder{"/upload/ad_oru/", "offer-"},     Folder{"/upload/housead/", "house-"}, Folder{"/upload/icon/", "icon-"},
    Folder{"/upload/notice/", "notice-"},    Folder{"/upload/thumb/", "grey-"},    Folder{BANNER_FOLDER, "banner-"},
    Folder{"/minigame/titleimg/", "title-"},
};

struct PageLanguage
{
    std::string_view code;
    const char* bannerKey;
    std::string_view heading;
};

// The first one also serves languages that are not listed, so English must stay in front.
constexpr std::array PAGE_LANGUAGES{
    PageLanguage{"en", "img_e", "More games (samples)"},
    PageLanguage{"ko", "img_k", "더 많은 게임 (샘플)"},
    PageLanguage{"ja", "img_j", "ほかのゲーム（サンプル）"},
};

constexpr std::string_view PAGE_HEAD = R"(<!doctype html>
<meta charset="utf-8">
<title>Ivel</title>
<style>
body { margin: 2em; background: #FFE9F3; color: #83469D; font-family: sans-serif; text-align: center }
img { margin: 8px; max-width: 100% }
</style>
)";

/// Puts a value that only the running program knows in the place of its name, where that name begins a text.
void fillIn(Json& content, std::string_view name, const std::string& value)
{
    if (content.is_structured()) {
        for (Json& child : content)
            fillIn(child, name, value);
    } else if (auto* text = content.get_ptr<std::string*>(); text && text->starts_with(name)) {
        text->replace(0, name.size(), value);
    }
}

} // namespace

Portal::Portal(Database& database, const Files& files, const ServerOptions& options, const std::string& url)
    : _database(database), _files(files), _content(std::make_unique<Json>(files.readJson("portal/quiet.json")))
{
    // Any other content only says what it adds to the quiet one.
    _content->merge_patch(files.readJson("portal/" + options.portal + ".json"));
    // In a merge patch a null removes a member, and an array replaces the whole earlier one. The
    // names are filled in last, so that they work in the patch too.
    _content->merge_patch(Json::parse(options.portalPatch));
    fillIn(*_content, "$URL", url);
    fillIn(*_content, "$APP_ID", options.appId);
    fillIn(*_content, "$SERIES_CODE", options.seriesCode);
}

// Defined here, where Json is a complete type, as the unique_ptr needs to delete it.
Portal::~Portal() = default;

Json Portal::checkVersion(const Fields& request)
{
    if (request.object("info").code("flag") != "verchk")
        throw MALFORMED;
    // The version check names no device, so a tapped install offer is remembered by advertising id.
    const std::string adId = request.object("value").text("adid", MAX_AD_ID_BYTES);
    const bool clicked = _database.number("SELECT count(*) FROM install_clicks WHERE ad_id = ?", adId) > 0;

    // A copy, since the shared content must not take on one player's answer.
    Json result = _content->at("versionCheck");
    result["install_click"] = clicked ? "TRUE" : "FALSE";
    return result;
}

Json Portal::takeReport(const Fields& request)
{
    const Fields report = request.object("info");
    const std::string flag = report.code("flag");
    const std::string adId = report.text("adid", MAX_AD_ID_BYTES);
    // A click is stored once however often it is reported, and the reward report clears it. The
    // two flags in the last test are accepted without a record.
    if (flag == "install_click")
        _database.run("INSERT OR IGNORE INTO install_clicks VALUES (?)", adId);
    else if (flag == "install_reward")
        _database.run("DELETE FROM install_clicks WHERE ad_id = ?", adId);
    else if (flag != "adoru_view" && flag != "run_reward")
        throw MALFORMED;
    return Json::object();
}

const Json& Portal::gameInfo() const
{
    return _content->at("gameInfo");
}

std::optional<std::string_view> Portal::findPicture(std::string_view path) const
{
    for (const Folder& folder : FOLDERS) {
        if (!path.starts_with(folder.path))
            continue;
        const std::string_view name = path.substr(folder.path.size());
        // "/upload/icon/abc.gif" leads to "portal/pictures/icon-abc"; the address's extension is
        // dropped because the stored picture may have another. Without a dot, `rfind` gives npos
        // and the whole name is kept.
        const std::string_view stem = name.substr(0, name.rfind('.'));
        return _files.findPicture(std::string("portal/pictures/").append(folder.prefix).append(stem));
    }
    return std::nullopt;
}

std::string Portal::moreGamesPage(std::string_view language) const
{
    const auto found = std::ranges::find(PAGE_LANGUAGES, language, &PageLanguage::code);
    const PageLanguage& words = found == PAGE_LANGUAGES.end() ? PAGE_LANGUAGES.front() : *found;

    std::string page(PAGE_HEAD);
    page.append("<h1>").append(words.heading).append("</h1>\n");
    for (const Json& game : gameInfo().at("new_list")) {
        std::string banner = game.value(words.bannerKey, "");
        // A game without a banner in this language shows its English one, and without either is
        // left out.
        if (banner.empty())
            banner = game.value("img_e", "");
        if (!banner.empty())
            page.append("<img alt=\"\" src=\"").append(BANNER_FOLDER).append(banner).append("\">\n");
    }
    return page;
}

} // namespace ivel::server
