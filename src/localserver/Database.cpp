/*
 * Runs SQL on one SQLite connection and turns error codes into exceptions. A Statement is
 * compiled, bound from its first parameter on, and stepped with next before a column is read; a
 * Transaction brackets several statements. Smart pointers own the handles, so a throw still frees
 * them.
 */
#include "localserver/Database.h"

#include <sqlite3.h>

namespace ivel::server {
namespace {

/// How long to wait for a second running copy of the game to finish its own request.
constexpr int BUSY_TIMEOUT_MS = 3000;

int check(sqlite3* connection, int code)
{
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE)
        return code;
    const std::string message = std::string("local server database: ") + sqlite3_errmsg(connection);
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)
        throw DamagedDatabase(message);
    throw std::runtime_error(message);
}

/// SQLite takes a null pointer for NULL, but an empty view means an empty value.
const char* dataOf(std::string_view value)
{
    return value.empty() ? "" : value.data();
}

} // namespace

Statement::Statement(sqlite3* connection, std::string_view sql)
    : _connection(connection), _statement(nullptr, sqlite3_finalize)
{
    sqlite3_stmt* statement = nullptr;
    check(connection, sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    _statement.reset(statement);
}

void Statement::bind(std::int64_t value)
{
    check(_connection, sqlite3_bind_int64(_statement.get(), ++_bound, value));
}

void Statement::bind(std::string_view value)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's value may be gone before the
    // statement runs.
    check(_connection,
          sqlite3_bind_text64(_statement.get(), ++_bound, dataOf(value), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::bind(Blob value)
{
    check(_connection,
          sqlite3_bind_blob64(_statement.get(), ++_bound, dataOf(value.bytes), value.bytes.size(), SQLITE_TRANSIENT));
}

bool Statement::next()
{
    return check(_connection, sqlite3_step(_statement.get())) == SQLITE_ROW;
}

std::int64_t Statement::number(int column) const
{
    return sqlite3_column_int64(_statement.get(), column);
}

std::string Statement::text(int column) const
{
    // Read with its length, so zero bytes inside a picture survive. SQLite gives a null pointer
    // for NULL and for an empty blob, and both become an empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(_statement.get(), column)) : std::string();
}

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close)
{
    sqlite3* connection = nullptr;
    const int code = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails, so it is owned before the
    // check can throw.
    _connection.reset(connection);
    check(connection, code);
    sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS);
}

void Database::script(const char* sql)
{
    check(_connection.get(), sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

bool Database::changedRows() const
{
    return sqlite3_changes(_connection.get()) > 0;
}

Transaction::Transaction(Database& database) : _database(database)
{
    // Takes the write lock at once, so the wait for another writer comes here and not halfway
    // through.
    _database.script("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    // Calls SQLite directly, because script can throw and a throwing destructor would end the
    // program.
    if (!_committed)
        sqlite3_exec(_database._connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit()
{
    _database.script("COMMIT");
    // Set after COMMIT has succeeded, so a failed one is still rolled back.
    _committed = true;
}

} // namespace ivel::server
