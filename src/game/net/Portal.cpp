#include "game/net/Portal.h"

#include "engine/Scope.h"
#include "game/Run.h"
#include "game/util/Text.h"
#include "platform/PercentCoding.h"

#include <array>

namespace ivel {

namespace {

constexpr std::string_view CLICK_LOG_PATH = "/minigame/house_icon_log.php";
constexpr std::array CLICK_TYPE_NAMES{"icon", "banner", "alert"};

/// What has a meaning in an address, and so is left as the server wrote it.
constexpr std::string_view ADDRESS_MARKS = "/%?&=:@+,;!$'()*";

} // namespace

const char* langCode()
{
    return byLang("ko", "ja", "en");
}

const char* platformName()
{
    if (Run::isAndroid())
        return "android";
    return Run::isIos() ? "ios" : "pc";
}

std::string portalAddress(std::string_view path)
{
    return Run::settings().portalUrl + (path.starts_with('/') ? "" : "/") +
           platform::percentEncode(path, ADDRESS_MARKS);
}

std::string marketLink(std::string_view packageName)
{
    return std::string("market://details?id=").append(packageName);
}

void openStorePage(const std::string& appId)
{
    Run::phone().application.openUrl(Run::isIos() ? appId : marketLink(appId));
}

void logClick(Scope& scope, std::string_view gameCode, ClickType type)
{
    std::string url = portalAddress(CLICK_LOG_PATH);
    url.append("?gid=").append(platform::percentEncode(gameCode));
    url.append("&c_type=").append(CLICK_TYPE_NAMES.at(static_cast<std::size_t>(type)));
    url.append("&ran=").append(decimalText(Run::draw()));
    if (type == ClickType::Banner)
        url.append("&platform=").append(platformName());
    scope.hold(Run::phone().http.send({.url = url}, [](const platform::HttpReply&) {}));
}

} // namespace ivel
