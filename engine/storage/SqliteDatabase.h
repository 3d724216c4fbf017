#pragma once
// SqliteDatabase and SqliteStatement: owners of one SQLite connection and its prepared statements,
// so no early return leaks a handle. Private to the storage module: callers use SettingsStore.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A SQLite result code with the connection's message when it is a failure.
struct SqliteStatus {
    int code = 0;  // primary result code (SQLITE_OK, SQLITE_ROW, SQLITE_DONE, SQLITE_CORRUPT, ...)
    std::string message;

    bool Ok() const;
    // The file is not a database or its pages do not hold together.
    bool IsDamage() const;
    // SQLite needed to write (a journal beside a read-only file, say) and may not.
    bool IsReadOnly() const;
};

class SqliteStatement {
public:
    SqliteStatement(sqlite3_stmt* statement, sqlite3* connection);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    SqliteStatement& operator=(SqliteStatement&&) = delete;

    // Parameters are 1-based. The bytes are copied, so the arguments may die before Step.
    void BindText(int index, std::string_view text);
    void BindBlob(int index, std::string_view bytes);
    // One step: SQLITE_ROW while there are rows, then SQLITE_DONE, or a failure.
    SqliteStatus Step();
    // Ready to run again with new parameters.
    void Reset();
    // The column's bytes as they are stored (text or blob alike).
    std::string Column(int column) const;
    long long ColumnInt(int column) const;

private:
    sqlite3_stmt* m_statement;
    sqlite3* m_connection;
};

class SqliteDatabase {
public:
    // Opens (creating if missing) a database file for reading and writing.
    static SqliteStatus Open(const std::filesystem::path& file, std::unique_ptr<SqliteDatabase>& out);
    // Opens a file only to read, as one nothing changes while it is open: no lock and no "-shm",
    // so a file in a folder we may not write is still read (a "-wal" beside it is not).
    static SqliteStatus OpenImmutable(const std::filesystem::path& file, std::unique_ptr<SqliteDatabase>& out);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // True when SQLite could only open the file for reading (its mode, its folder or the disk).
    bool IsReadOnly() const;
    // While on, closing leaves the "-wal" and "-shm" files in place instead of deleting them.
    void KeepJournalOnClose(bool keep);
    // Runs statements that return no rows worth reading.
    SqliteStatus Execute(const char* sql);
    // Prepares one statement; none (with the status) when SQLite refuses it.
    std::optional<SqliteStatement> Prepare(const char* sql, SqliteStatus& status);
    // Runs a query and gives the first column of its first row, or none (with the status).
    std::optional<std::string> QueryText(const char* sql, SqliteStatus& status);

private:
    explicit SqliteDatabase(sqlite3* connection) : m_connection(connection) {}
    static SqliteStatus OpenAs(const std::string& name, int flags, std::unique_ptr<SqliteDatabase>& out);
    SqliteStatus StatusOf(int code) const;

    sqlite3* m_connection;
};

}  // namespace engine
