#pragma once

#include <string>
#include <string_view>

// Addresses on the maker's portal and in the store, and the words in which they name the language and the platform.

namespace ivel {

class Scope;

const char* langCode();
const char* platformName();

/// The address of a path that a server has named. Whatever the path holds, it stays on the portal.
std::string portalAddress(std::string_view path);

/// The store page of an Android package.
std::string marketLink(std::string_view packageName);

/// Opens the store page of one of the maker's games. On iOS a game's id is that page's address.
void openStorePage(const std::string& appId);

/// Where the player tapped a promoted game.
enum class ClickType
{
    Icon,
    Banner,
    Alert
};

/// Tells the portal of the tap. Nothing comes of the reply, or of a failure.
void logClick(Scope& scope, std::string_view gameCode, ClickType type);

} // namespace ivel
