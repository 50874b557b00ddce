// The rules of the two daily contests: entering, listing, voting, removing, reporting, and crowning the queens when
// the day turns. What the rules forbid is thrown as a Refusal.
#pragma once

#include "localserver/Calendar.h"
#include "localserver/Entry.h"

#include <optional>
#include <string_view>
#include <vector>

namespace ivel::server {

class Database;
class Players;

enum class Listing
{
    Newest,
    MostVotes,
    ByAuthor,
    Queens
};

class Contest
{
public:
    struct Page
    {
        std::vector<Entry> entries;
        std::int64_t total = 0; ///< Of the whole list.
    };

    Contest(Database& database, Players& players) : _database(database), _players(players) {}

    /// Ends the contests of all earlier days. In each, the entry with the most votes is crowned, the earliest of
    /// equals; a day without a vote has no queen.
    void closeEarlierDays(Moment now);

    std::int64_t enter(const Entry& entry, std::string_view whole, std::string_view thumbnail, Moment now);
    /// Keeps a sample in the running contest: once its day is over it enters again, without votes. A sample queen is
    /// added only once.
    void stock(Entry sample, Moment now);

    void vote(EntryKind kind, std::int64_t idx);
    void remove(EntryKind kind, std::int64_t idx, const std::string& device);
    /// Enough reports take the strip down and bar its author for a while.
    void reportStrip(std::int64_t idx, const std::string& device, Moment now);

    /// `author` counts for Listing::ByAuthor only.
    Page page(EntryKind kind, Listing listing, const std::string& author, std::int64_t firstRow);
    std::optional<Entry> latestQueen(EntryKind kind);
    std::vector<Entry> runningPhotosOfOthers(const std::string& device);
    std::optional<Entry> find(EntryKind kind, std::int64_t idx);
    std::string uploadedPicture(std::int64_t idx, PictureSize size);

private:
    std::int64_t insert(const Entry& entry);
    void erase(std::int64_t idx);

    Database& _database;
    Players& _players;
};

} // namespace ivel::server
