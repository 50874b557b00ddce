// The saved dance shows: the latest one of each device, for other players to watch.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ivel::server {

class Database;

struct Show
{
    std::int64_t idx = 0;
    std::string device;
    std::string nick;
    std::string data; ///< Outfits and dances, as the game wrote them.
};

class Shows
{
public:
    /// The series of a show that is offered to every game, as the samples are.
    static constexpr std::string_view ANY_SERIES{};

    explicit Shows(Database& database) : _database(database) {}

    void save(const Show& show, std::string_view series);
    std::vector<Show> ofOthers(const std::string& device, std::string_view series);

private:
    Database& _database;
};

} // namespace ivel::server
