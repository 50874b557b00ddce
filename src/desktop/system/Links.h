#pragma once

#include <optional>
#include <string>
#include <string_view>

// Addresses come from the servers, and the desktop's opener would run a program for almost any scheme or local path.
// These are the only two kinds that are ever opened.

namespace ivel::desktop {

/// An http or https address with a host, free of control characters.
bool isWebLink(std::string_view url);

/// The application id of a store link, "market://details?id=<id>".
std::optional<std::string> storeLinkApp(std::string_view url);

} // namespace ivel::desktop
