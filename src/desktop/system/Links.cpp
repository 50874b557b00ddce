/*
 * Decides which addresses may be opened, by matching their text against fixed prefixes without a
 * full URL parser. Both checks work on what `after` leaves behind the prefix; a missing prefix
 * leaves nothing, so an empty rest means refusal.
 */
#include "desktop/system/Links.h"

#include <algorithm>
#include <cctype>

namespace ivel::desktop {

namespace {

/// What follows a prefix, which is given in lower case and matched in any; empty without the prefix.
std::string_view after(std::string_view prefix, std::string_view url)
{
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    const bool matches = std::ranges::equal(url.substr(0, prefix.size()), prefix, {}, lower);
    return matches ? url.substr(prefix.size()) : std::string_view();
}

} // namespace

bool isWebLink(std::string_view url)
{
    if (std::ranges::any_of(url, [](unsigned char letter) { return std::iscntrl(letter); }))
        return false;
    const auto startsWithHost = [](std::string_view rest) { return !rest.empty() && rest.find_first_of("/?# ") != 0; };
    return startsWithHost(after("http://", url)) || startsWithHost(after("https://", url));
}

std::optional<std::string> storeLinkApp(std::string_view url)
{
    const std::string_view query = after("market://details?id=", url);
    // Without an '&', `find` gives npos and the whole rest is the id; "a.b&c=1" gives "a.b".
    const std::string_view id = query.substr(0, query.find('&'));
    const auto fitsId = [](unsigned char letter) { return std::isalnum(letter) || letter == '.' || letter == '_'; };
    if (id.empty() || !std::ranges::all_of(id, fitsId))
        return std::nullopt;
    return std::string(id);
}

} // namespace ivel::desktop
