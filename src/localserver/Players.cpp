/*
 * Keeps one row per device in `players`, and one per device and series in `levels`. Taking an
 * entry and holding a reward call `enrol` first, so they work for a new device; the other updates
 * of `players` change nothing when the row is absent. The day's count is stored with its day, so a
 * new day needs no reset. The take methods read a balance and then set it to zero.
 */
#include "localserver/Players.h"

#include "localserver/Database.h"
#include "localserver/Refusal.h"

namespace ivel::server {

std::int64_t Players::entriesUsed(const std::string& device, Moment now)
{
    return _database.number("SELECT entries_used FROM players WHERE device = ? AND entry_day = ?", device, now.day);
}

void Players::useEntry(const std::string& device, Moment now)
{
    // `barred_until` is the first day on which the device may enter again: with 12 stored, day 11
    // is refused and day 12 passes.
    if (now.day < _database.number("SELECT barred_until FROM players WHERE device = ?", device))
        throw BARRED;
    const std::int64_t used = entriesUsed(device, now);
    if (used >= ENTRIES_A_DAY)
        throw NO_ENTRIES_LEFT;
    enrol(device);
    // Sets the day and the count together, so that a count left from another day is replaced, not
    // raised.
    _database.run("UPDATE players SET entry_day = ?, entries_used = ? WHERE device = ?", now.day, used + 1, device);
}

void Players::giveEntryBack(const std::string& device, Moment now)
{
    _database.run("UPDATE players SET entries_used = max(entries_used - 1, 0) WHERE device = ? AND entry_day = ?",
                  device, now.day);
}

void Players::barUntil(const std::string& device, std::int64_t day)
{
    _database.run("UPDATE players SET barred_until = ? WHERE device = ?", day, device);
}

void Players::addVoteBonus(const std::string& device)
{
    _database.run("UPDATE players SET vote_bonus = vote_bonus + 1 WHERE device = ?", device);
}

std::int64_t Players::takeVoteBonus(const std::string& device)
{
    const std::int64_t bonus = _database.number("SELECT vote_bonus FROM players WHERE device = ?", device);
    _database.run("UPDATE players SET vote_bonus = 0 WHERE device = ?", device);
    return bonus;
}

void Players::holdReward(const std::string& device, std::int64_t stars, bool adFree)
{
    enrol(device);
    // Rewards add up until they are taken: 200 and then 300 hold 500. Once set, `ad_free` stays
    // set, whatever later rewards say.
    _database.run("UPDATE players SET held_stars = held_stars + ?, ad_free = ad_free OR ? WHERE device = ?", stars,
                  adFree, device);
}

std::int64_t Players::takeStars(const std::string& device)
{
    const std::int64_t stars = _database.number("SELECT held_stars FROM players WHERE device = ?", device);
    _database.run("UPDATE players SET held_stars = 0 WHERE device = ?", device);
    return stars;
}

bool Players::isAdFree(const std::string& device)
{
    return _database.number("SELECT ad_free FROM players WHERE device = ?", device) != 0;
}

void Players::saveLevel(const std::string& device, const Level& level)
{
    // A second report for the same device and series conflicts with the primary key. `excluded` is
    // the reported row, so 7 stored and 5 reported keep 7.
    _database.run("INSERT INTO levels VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET level = max(level, excluded.level)",
                  device, level.series, level.level);
}

std::vector<Players::Level> Players::levels(const std::string& device)
{
    std::vector<Level> levels;
    Statement rows = _database.query("SELECT series, level FROM levels WHERE device = ? ORDER BY series", device);
    while (rows.next())
        levels.push_back({rows.text(0), rows.number(1)});
    return levels;
}

void Players::enrol(const std::string& device)
{
    _database.run("INSERT OR IGNORE INTO players (device) VALUES (?)", device);
}

} // namespace ivel::server
