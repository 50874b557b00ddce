// What the server remembers of each device: the day's entries, a bar from the contest, levels and waiting rewards.
#pragma once

#include "localserver/Calendar.h"

#include <vector>

namespace ivel::server {

class Database;

class Players
{
public:
    static constexpr std::int64_t ENTRIES_A_DAY = 10;

    struct Level
    {
        std::string series;
        std::int64_t level;
    };

    explicit Players(Database& database) : _database(database) {}

    std::int64_t entriesUsed(const std::string& device, Moment now);
    /// Refuses a barred device, and one that has used all of the day's entries.
    void useEntry(const std::string& device, Moment now);
    void giveEntryBack(const std::string& device, Moment now);
    void barUntil(const std::string& device, std::int64_t day);

    void addVoteBonus(const std::string& device);
    /// The votes received since the last call.
    std::int64_t takeVoteBonus(const std::string& device);

    void holdReward(const std::string& device, std::int64_t stars, bool adFree);
    std::int64_t takeStars(const std::string& device);
    bool isAdFree(const std::string& device);

    /// A level never falls: a late or repeated report cannot undo a higher one.
    void saveLevel(const std::string& device, const Level& level);
    std::vector<Level> levels(const std::string& device);

private:
    void enrol(const std::string& device);

    Database& _database;
};

} // namespace ivel::server
