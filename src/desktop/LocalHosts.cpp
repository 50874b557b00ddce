/*
 * Fits a local server and the game's settings to each other, handing the server the same scrambler
 * values that the game uses.
 */
#include "desktop/LocalHosts.h"

namespace ivel::desktop {

server::ServerOptions serverOptionsFor(const Settings& settings)
{
    return {.files = server::embeddedFiles(),
            .appId = settings.APP_ID,
            .seriesCode = settings.FASHION_ID,
            .scramblerKey = settings.scramblerKey,
            .scramblerAlphabet = settings.scramblerAlphabet};
}

bool needsLocalServer(const Settings& settings)
{
    return settings.contestUrl.empty() || settings.portalUrl.empty();
}

Settings withLocalHosts(Settings settings, const std::string& localUrl)
{
    // Works on the by-value copy; with only portalUrl empty, contestUrl stays as it was.
    for (std::string* host : {&settings.contestUrl, &settings.portalUrl}) {
        if (host->empty())
            *host = localUrl;
    }
    return settings;
}

} // namespace ivel::desktop
