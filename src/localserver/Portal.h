// The maker's portal: the version check, cross-promotion reports, promotion pictures and the more-games page. What it
// offers comes from one content file, which also holds the notices and game lists of the game info.
#pragma once

#include "localserver/Fields.h"

#include <memory>
#include <optional>
#include <string_view>

namespace ivel::server {

class Database;
class Files;
struct ServerOptions;

class Portal
{
public:
    Portal(Database& database, const Files& files, const ServerOptions& options, const std::string& url);
    ~Portal();

    Json checkVersion(const Fields& request);
    Json takeReport(const Fields& request);

    /// The members of the game info that are the same for every player.
    const Json& gameInfo() const;
    std::optional<std::string_view> findPicture(std::string_view path) const;
    std::string moreGamesPage(std::string_view language) const;

private:
    Database& _database;
    const Files& _files;
    std::unique_ptr<Json> _content;
};

} // namespace ivel::server
