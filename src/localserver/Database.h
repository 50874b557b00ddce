// A thin, owning layer over SQLite. Values reach a statement only as bound parameters, and every failure is thrown.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace ivel::server {

/// The file is no database, or no longer one.
struct DamagedDatabase : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// Bytes to be bound as they are, where a plain string is bound as text.
struct Blob
{
    std::string_view bytes;
};

class Statement
{
public:
    Statement(sqlite3* connection, std::string_view sql);

    /// Each call fills the next parameter.
    void bind(std::int64_t value);
    void bind(std::string_view value);
    void bind(Blob value);

    /// Moves to the next row; false when there is none.
    bool next();
    std::int64_t number(int column) const;
    std::string text(int column) const;

private:
    sqlite3* _connection;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
    int _bound = 0;
};

class Database
{
public:
    /// An empty path opens a database in memory.
    explicit Database(const std::filesystem::path& file);

    void script(const char* sql);

    template <class... Values>
    Statement query(std::string_view sql, const Values&... values)
    {
        Statement statement(_connection.get(), sql);
        (statement.bind(values), ...);
        return statement;
    }

    /// Answers whether any row was changed.
    template <class... Values>
    bool run(std::string_view sql, const Values&... values)
    {
        query(sql, values...).next();
        return changedRows();
    }

    /// The first column of the first row, or 0 without a row.
    template <class... Values>
    std::int64_t number(std::string_view sql, const Values&... values)
    {
        Statement statement = query(sql, values...);
        return statement.next() ? statement.number(0) : 0;
    }

private:
    friend class Transaction;

    bool changedRows() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

/// Undoes everything since its construction unless it was committed.
class Transaction
{
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Database& _database;
    bool _committed = false;
};

} // namespace ivel::server
