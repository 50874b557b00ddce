#pragma once

#include "game/Settings.h"
#include "localserver/ServerOptions.h"

namespace ivel::desktop {

/// The options of a local server that serves a game with these settings, from the embedded content.
server::ServerOptions serverOptionsFor(const Settings& settings);

bool needsLocalServer(const Settings& settings);

/// The settings with the local server in place of each host that they leave empty.
Settings withLocalHosts(Settings settings, const std::string& localUrl);

} // namespace ivel::desktop
