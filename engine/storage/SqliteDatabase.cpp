/*
 * Wraps a SQLite connection and the statements prepared on it, turning result codes into
 * SqliteStatus values through MakeStatus. Both ways of opening meet in OpenAs and differ only in
 * the name and flags they pass. Prepare hands out statements that are bound, stepped, read by
 * column and reset for another run. A statement borrows the raw connection pointer, so it must be
 * destroyed before its SqliteDatabase: sqlite3_close refuses to close while a statement is not
 * finalized.
 */
#include "engine/storage/SqliteDatabase.h"

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A second game process, or a backup tool, may hold the write lock for a moment.
constexpr int BUSY_TIMEOUT_MS = 2000;

// Keeps the low byte, the primary code, so the comparisons in SqliteStatus also match extended
// codes: 1544 (0x608) becomes 8, SQLITE_READONLY. The message is copied at once because the next
// call on the connection may replace it.
SqliteStatus MakeStatus(int code, sqlite3* connection) {
    const int primary = code & 0xff;
    if (primary == SQLITE_OK || primary == SQLITE_ROW || primary == SQLITE_DONE) return {primary, {}};
    return {primary, connection ? sqlite3_errmsg(connection) : sqlite3_errstr(code)};
}

// A path as a "file:" URI: every byte but the unreserved ones and '/' percent-encoded.
std::string FileUri(const std::filesystem::path& file) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string uri = "file:";
    // Unsigned, so a byte above 0x7F shifts to an index from 0 to 15: 0xC3 gives "%C3". A '?' in
    // the name becomes "%3F" and cannot start the URI's query.
    for (const unsigned char c : file.string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                           c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) uri += static_cast<char>(c);
        else uri += {'%', HEX[c >> 4], HEX[c & 0xf]};
    }
    return uri;
}

}  // namespace

bool SqliteStatus::Ok() const { return code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE; }

bool SqliteStatus::IsDamage() const { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT; }

bool SqliteStatus::IsReadOnly() const { return code == SQLITE_READONLY; }

SqliteStatement::SqliteStatement(sqlite3_stmt* statement, sqlite3* connection)
    : m_statement(statement), m_connection(connection) {}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(m_statement); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : m_statement(other.m_statement), m_connection(other.m_connection) {
    // The moved-from destructor then finalizes null, which SQLite ignores, instead of the handle
    // now owned here.
    other.m_statement = nullptr;
}

void SqliteStatement::BindText(int index, std::string_view text) {
    const int code = sqlite3_bind_text64(m_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    ENGINE_ASSERT(code == SQLITE_OK, "bind only to parameters the statement has");
}

void SqliteStatement::BindBlob(int index, std::string_view bytes) {
    // A zero-length blob with a null pointer would bind NULL; an empty text must stay an empty value.
    const int code = sqlite3_bind_blob64(m_statement, index, bytes.empty() ? "" : bytes.data(), bytes.size(),
                                         SQLITE_TRANSIENT);
    ENGINE_ASSERT(code == SQLITE_OK, "bind only to parameters the statement has");
}

SqliteStatus SqliteStatement::Step() { return MakeStatus(sqlite3_step(m_statement), m_connection); }

// sqlite3_reset only repeats the error of the last Step, which already returned it. It keeps the
// bindings, so they are cleared apart: a parameter not bound again reads as NULL, not as the last
// run's value.
void SqliteStatement::Reset() {
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

std::string SqliteStatement::Column(int column) const {
    // The pointer is fetched before the size, as a conversion could change the length. NULL and a
    // zero-length blob both give a null pointer, hence an empty string; the explicit size keeps
    // embedded zero bytes.
    const void* data = sqlite3_column_blob(m_statement, column);
    const int size = sqlite3_column_bytes(m_statement, column);
    return data ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size)) : std::string();
}

long long SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(m_statement, column); }

SqliteStatus SqliteDatabase::Open(const std::filesystem::path& file, std::unique_ptr<SqliteDatabase>& out) {
    return OpenAs(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, out);
}

SqliteStatus SqliteDatabase::OpenImmutable(const std::filesystem::path& file, std::unique_ptr<SqliteDatabase>& out) {
    // Without SQLITE_OPEN_URI the "?immutable=1" could be taken as part of the file name.
    return OpenAs(FileUri(file) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, out);
}

SqliteStatus SqliteDatabase::OpenAs(const std::string& name, int flags, std::unique_ptr<SqliteDatabase>& out) {
    sqlite3* connection = nullptr;
    const SqliteStatus status = MakeStatus(sqlite3_open_v2(name.c_str(), &connection, flags, nullptr), connection);
    // SQLite usually hands back a connection even when opening fails, so it is closed here, after
    // its message was copied. On failure `out` keeps what it held.
    if (!status.Ok()) {
        sqlite3_close(connection);
        return status;
    }
    sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS);
    out.reset(new SqliteDatabase(connection));
    return status;
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(m_connection); }

SqliteStatus SqliteDatabase::StatusOf(int code) const { return MakeStatus(code, m_connection); }

bool SqliteDatabase::IsReadOnly() const { return sqlite3_db_readonly(m_connection, "main") == 1; }

void SqliteDatabase::KeepJournalOnClose(bool keep) {
    int persist = keep ? 1 : 0;
    sqlite3_file_control(m_connection, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
}

SqliteStatus SqliteDatabase::Execute(const char* sql) {
    return StatusOf(sqlite3_exec(m_connection, sql, nullptr, nullptr, nullptr));
}

std::optional<SqliteStatement> SqliteDatabase::Prepare(const char* sql, SqliteStatus& status) {
    sqlite3_stmt* statement = nullptr;
    status = StatusOf(sqlite3_prepare_v2(m_connection, sql, -1, &statement, nullptr));
    if (!status.Ok()) return std::nullopt;
    return SqliteStatement(statement, m_connection);
}

// None with an Ok status (SQLITE_DONE) means the query had no row; none with any other status is a
// failure. A NULL column comes back as an empty string.
std::optional<std::string> SqliteDatabase::QueryText(const char* sql, SqliteStatus& status) {
    std::optional<SqliteStatement> statement = Prepare(sql, status);
    if (!statement) return std::nullopt;
    status = statement->Step();
    if (status.code != SQLITE_ROW) return std::nullopt;
    return statement->Column(0);
}

}  // namespace engine
