/*
 * Opens the database and runs one script that creates the tables that do not yet exist. The script
 * runs on each opening, so it must leave the rows of a filled database alone. A file reported as
 * damaged is renamed and a new one made in its place; other errors go to the caller.
 */
#include "localserver/Schema.h"

namespace ivel::server {
namespace {

constexpr const char* FILE_NAME = "server.db";
constexpr const char* DAMAGED_FILE_NAME = "server.db.damaged";

constexpr const char* SCHEMA = R"sql(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
PRAGMA foreign_keys = ON;
BEGIN IMMEDIATE;

-- Photos and strips share one numbering, and a number is never used twice: the game remembers
-- its votes and the queens it has announced by number alone.
CREATE TABLE IF NOT EXISTS entries (
    idx        INTEGER PRIMARY KEY AUTOINCREMENT,
    kind       INTEGER NOT NULL,
    device     TEXT    NOT NULL,
    nick       TEXT    NOT NULL,
    title      TEXT    NOT NULL,
    entered_at INTEGER NOT NULL,
    day        INTEGER NOT NULL,
    votes      INTEGER NOT NULL DEFAULT 0,
    running    INTEGER NOT NULL DEFAULT 1,
    queen      INTEGER NOT NULL DEFAULT 0,
    sample     TEXT    NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS pictures (
    idx       INTEGER PRIMARY KEY REFERENCES entries ON DELETE CASCADE,
    whole     BLOB NOT NULL,
    thumbnail BLOB NOT NULL
);
CREATE TABLE IF NOT EXISTS reports (
    idx    INTEGER NOT NULL,
    device TEXT    NOT NULL,
    day    INTEGER NOT NULL,
    PRIMARY KEY (idx, device)
);
CREATE TABLE IF NOT EXISTS players (
    device       TEXT PRIMARY KEY,
    entry_day    INTEGER NOT NULL DEFAULT 0,
    entries_used INTEGER NOT NULL DEFAULT 0,
    barred_until INTEGER NOT NULL DEFAULT 0,
    vote_bonus   INTEGER NOT NULL DEFAULT 0,
    held_stars   INTEGER NOT NULL DEFAULT 0,
    ad_free      INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS levels (
    device TEXT    NOT NULL,
    series TEXT    NOT NULL,
    level  INTEGER NOT NULL,
    PRIMARY KEY (device, series)
);
CREATE TABLE IF NOT EXISTS shows (
    idx    INTEGER PRIMARY KEY AUTOINCREMENT,
    device TEXT NOT NULL,
    series TEXT NOT NULL,
    nick   TEXT NOT NULL,
    data   TEXT NOT NULL,
    UNIQUE (device, series)
);
CREATE TABLE IF NOT EXISTS install_clicks (
    ad_id TEXT PRIMARY KEY
);

COMMIT;
)sql";

Database openFile(const std::filesystem::path& file)
{
    Database database(file);
    database.script(SCHEMA);
    return database;
}

} // namespace

Database openDatabase(const std::filesystem::path& folder)
{
    if (folder.empty())
        return openFile({});

    std::filesystem::create_directories(folder);
    try {
        return openFile(folder / FILE_NAME);
    } catch (const DamagedDatabase&) {
        // No Database holds the file any more, since the one in `openFile` is gone once the
        // exception leaves it. An earlier damaged file of that name is replaced.
        std::filesystem::rename(folder / FILE_NAME, folder / DAMAGED_FILE_NAME);
        // Outside the try block, so a second failure reaches the caller.
        return openFile(folder / FILE_NAME);
    }
}

} // namespace ivel::server
