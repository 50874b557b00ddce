/*
 * Keeps both contests in the entries table and applies their rules through SQL. An entry takes
 * votes while it is running, until closeEarlierDays crowns the winners and ends the day. Entries
 * are read through entriesWhere and written through insert, which derives the contest day from the
 * time of entry. Some methods write in several steps and open no transaction themselves, so after
 * a refusal midway the earlier writes stand unless the caller rolls back.
 */
#include "localserver/Contest.h"

#include "localserver/Database.h"
#include "localserver/Players.h"
#include "localserver/Refusal.h"

#include <algorithm>
#include <array>

namespace ivel::server {
namespace {

constexpr std::int64_t PAGE_SIZE = 10;
constexpr std::int64_t REPORTS_A_DAY = 5;
constexpr std::int64_t REPORTS_TO_TAKE_DOWN = 3;
constexpr std::int64_t BARRED_DAYS = 3;
constexpr std::int64_t SECONDS_A_DAY = 24 * 60 * 60;

struct ListingQuery
{
    Listing listing;
    const char* filter;
    const char* order;
};

// A new Listing value needs a row here, because page uses the lookup's result without checking for
// a miss. MostVotes has the order that closeEarlierDays crowns by: more votes first, then the
// lower idx.
constexpr std::array LISTING_QUERIES{
    ListingQuery{Listing::Newest, "running", "idx DESC"},
    ListingQuery{Listing::MostVotes, "running", "votes DESC, idx"},
    ListingQuery{Listing::ByAuthor, "device = ?1", "idx DESC"},
    ListingQuery{Listing::Queens, "queen", "day DESC, idx DESC"},
};

std::int64_t stored(EntryKind kind)
{
    return static_cast<std::int64_t>(kind);
}

template <class... Values>
std::vector<Entry> entriesWhere(Database& database, const std::string& condition, const Values&... values)
{
    // The columns are read back by position, so this list and the numbers below must change
    // together. The condition ends the statement and may therefore go on with ORDER BY and LIMIT.
    Statement rows = database.query(
        "SELECT idx, kind, device, nick, title, entered_at, votes, running, queen, sample FROM entries WHERE " +
            condition,
        values...);
    std::vector<Entry> entries;
    while (rows.next()) {
        entries.push_back({.idx = rows.number(0),
                           .kind = static_cast<EntryKind>(rows.number(1)),
                           .device = rows.text(2),
                           .nick = rows.text(3),
                           .title = rows.text(4),
                           .enteredAt = rows.number(5),
                           .votes = rows.number(6),
                           .running = rows.number(7) != 0,
                           .queen = rows.number(8) != 0,
                           .sample = rows.text(9)});
    }
    return entries;
}

std::optional<Entry> firstOf(const std::vector<Entry>& entries)
{
    return entries.empty() ? std::nullopt : std::optional(entries.front());
}

} // namespace

void Contest::closeEarlierDays(Moment now)
{
    // Crowning comes first, since it looks for running entries and the next statement clears that
    // mark. Each kind and day is ranked apart, so several days can be closed at once. If idx 7, 4
    // and 9 have 3, 3 and 1 votes, place 1 goes to 4.
    _database.run("UPDATE entries SET queen = 1 WHERE idx IN (SELECT idx FROM ("
                  " SELECT idx, row_number() OVER (PARTITION BY kind, day ORDER BY votes DESC, idx) AS place"
                  " FROM entries WHERE running AND day < ? AND votes > 0) WHERE place = 1)",
                  now.day);
    _database.run("UPDATE entries SET running = 0 WHERE running AND day < ?", now.day);
}

std::int64_t Contest::enter(const Entry& entry, std::string_view whole, std::string_view thumbnail, Moment now)
{
    _players.useEntry(entry.device, now);
    const std::int64_t idx = insert(entry);
    _database.run("INSERT INTO pictures VALUES (?, ?, ?)", idx, Blob{whole}, Blob{thumbnail});
    return idx;
}

void Contest::stock(Entry sample, Moment now)
{
    const std::vector<Entry> earlier = entriesWhere(_database, "sample = ?", sample.sample);
    if (!earlier.empty()) {
        // A sample queen already present is left alone, and so is a sample with a copy still
        // running. Otherwise the finished copies go, except crowned ones, and a new one enters.
        if (sample.queen || std::ranges::any_of(earlier, &Entry::running))
            return;
        _database.run("DELETE FROM entries WHERE sample = ? AND NOT queen", sample.sample);
        sample.votes = 0;
    }
    sample.running = !sample.queen;
    // A sample queen is dated 24 hours back, and insert derives its contest day from that.
    sample.enteredAt = sample.queen ? now.seconds - SECONDS_A_DAY : now.seconds;
    insert(sample);
}

void Contest::vote(EntryKind kind, std::int64_t idx)
{
    const std::optional<Entry> entry = find(kind, idx);
    // An entry whose day is over is refused just like one that does not exist.
    if (!entry || !entry->running)
        throw NO_SUCH_ENTRY;
    _database.run("UPDATE entries SET votes = votes + 1 WHERE idx = ?", idx);
    _players.addVoteBonus(entry->device);
}

void Contest::remove(EntryKind kind, std::int64_t idx, const std::string& device)
{
    const std::optional<Entry> entry = find(kind, idx);
    if (!entry || entry->device != device)
        throw NO_SUCH_ENTRY;
    erase(idx);
}

void Contest::reportStrip(std::int64_t idx, const std::string& device, Moment now)
{
    const std::optional<Entry> strip = find(EntryKind::Strip, idx);
    if (!strip || strip->device == device)
        throw NO_SUCH_ENTRY;
    // A row that clashes with a stored one is ignored, so run sees no change and the report counts
    // as a repeat.
    if (!_database.run("INSERT OR IGNORE INTO reports VALUES (?, ?, ?)", idx, device, now.day))
        throw ALREADY_REPORTED;
    // The new report is already in this count: the fifth of the day passes, as 5 > 5 is false, and
    // the sixth is refused.
    if (_database.number("SELECT count(*) FROM reports WHERE device = ? AND day = ?", device, now.day) > REPORTS_A_DAY)
        throw NO_REPORTS_LEFT;

    if (_database.number("SELECT count(*) FROM reports WHERE idx = ?", idx) >= REPORTS_TO_TAKE_DOWN) {
        // strip is a copy, so its author is still known after the row is gone.
        erase(idx);
        _players.barUntil(strip->device, now.day + BARRED_DAYS);
    }
}

Contest::Page Contest::page(EntryKind kind, Listing listing, const std::string& author, std::int64_t firstRow)
{
    const ListingQuery& query = *std::ranges::find(LISTING_QUERIES, listing, &ListingQuery::listing);
    // Numbered parameters let both queries share the condition: ?1 is the author and ?2 the kind,
    // even where the filter leaves ?1 unused. The page adds ?3 and ?4, so a firstRow of 20 gives
    // the 21st to the 30th entry.
    const std::string condition = std::string("kind = ?2 AND ") + query.filter;
    return {.entries = entriesWhere(_database, condition + " ORDER BY " + query.order + " LIMIT ?3 OFFSET ?4", author,
                                    stored(kind), PAGE_SIZE, firstRow),
            .total = _database.number("SELECT count(*) FROM entries WHERE " + condition, author, stored(kind))};
}

std::optional<Entry> Contest::latestQueen(EntryKind kind)
{
    return firstOf(page(kind, Listing::Queens, {}, 0).entries);
}

std::vector<Entry> Contest::runningPhotosOfOthers(const std::string& device)
{
    return entriesWhere(_database, "kind = ? AND running AND device <> ? ORDER BY idx", stored(EntryKind::Photo),
                        device);
}

std::optional<Entry> Contest::find(EntryKind kind, std::int64_t idx)
{
    return firstOf(entriesWhere(_database, "kind = ? AND idx = ?", stored(kind), idx));
}

std::string Contest::uploadedPicture(std::int64_t idx, PictureSize size)
{
    Statement row = _database.query("SELECT whole, thumbnail FROM pictures WHERE idx = ?", idx);
    return row.next() ? row.text(size == PictureSize::Whole ? 0 : 1) : std::string();
}

std::int64_t Contest::insert(const Entry& entry)
{
    _database.run("INSERT INTO entries (kind, device, nick, title, entered_at, day, votes, running, queen, sample)"
                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  stored(entry.kind), entry.device, entry.nick, entry.title, entry.enteredAt,
                  Moment::at(entry.enteredAt).day, entry.votes, entry.running, entry.queen, entry.sample);
    // SQLite answers for the last insert on this connection, so no other may come in between.
    return _database.number("SELECT last_insert_rowid()");
}

void Contest::erase(std::int64_t idx)
{
    _database.run("DELETE FROM entries WHERE idx = ?", idx);
}

} // namespace ivel::server
