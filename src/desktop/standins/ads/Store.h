#pragma once

#include <string>

// The places to which a player leaves the game. Closing one of them is a return: the game is deactivated and activated.

namespace ivel::desktop {

struct Surroundings;

/// The page of a sample game can mark it as installed, and as removed again.
void openStorePage(Surroundings& phone, const std::string& appId);

/// Stands in for an installed application that has been started.
void openOtherApp(Surroundings& phone, const std::string& appId);

} // namespace ivel::desktop
