#include "engine/storage/SettingsDatabase.h"

#include <sqlite3.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* CREATE_TABLE =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL)";
constexpr const char* SELECT_ALL = "SELECT key, value FROM settings";
constexpr const char* UPSERT =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* DELETE = "DELETE FROM settings WHERE key = ?1";

// SQLite's integrity report runs over many lines; the log wants one, and the start says enough.
std::string OneLine(std::string text) {
    constexpr std::size_t MAX_LENGTH = 200;
    std::replace(text.begin(), text.end(), '\n', ' ');
    if (text.size() > MAX_LENGTH) text = text.substr(0, MAX_LENGTH) + "...";
    return text;
}

SettingsOpenFailure FailureOf(const SqliteStatus& status, const std::string& doing) {
    return {status.IsDamage(), doing + ": " + status.message};
}

// Our table, where there is one yet, is exactly a primary key "key" and a "value"; anything else
// was not written by us.
std::optional<SettingsOpenFailure> CheckTableShape(SqliteDatabase& database) {
    SqliteStatus status;
    std::optional<SqliteStatement> columns = database.Prepare("PRAGMA table_info(settings)", status);
    if (!columns) return FailureOf(status, "cannot read its table");
    std::map<std::string, long long> primaryKeyRankOf;
    while ((status = columns->Step()).code == SQLITE_ROW) primaryKeyRankOf[columns->Column(1)] = columns->ColumnInt(5);
    if (!status.Ok()) return FailureOf(status, "cannot read its table");
    if (!primaryKeyRankOf.empty() && primaryKeyRankOf != std::map<std::string, long long>{{"key", 1}, {"value", 0}})
        return SettingsOpenFailure{true, "its settings table has the wrong shape"};
    return std::nullopt;
}

std::optional<SettingsOpenFailure> ReadValues(SqliteDatabase& database, SettingsValues& values) {
    SqliteStatus status;
    std::optional<SqliteStatement> rows = database.Prepare(SELECT_ALL, status);
    if (!rows) return FailureOf(status, "cannot read its values");
    while ((status = rows->Step()).code == SQLITE_ROW) values.insert_or_assign(rows->Column(0), rows->Column(1));
    if (!status.Ok()) return FailureOf(status, "cannot read its values");
    return std::nullopt;
}

std::optional<std::string> WriteEach(SqliteDatabase& database, const SettingsChanges& changes) {
    SqliteStatus status;
    std::optional<SqliteStatement> upsert = database.Prepare(UPSERT, status);
    std::optional<SqliteStatement> remove = upsert ? database.Prepare(DELETE, status) : std::nullopt;
    if (!remove) return "cannot prepare the write: " + status.message;
    for (const auto& [key, value] : changes) {
        SqliteStatement& statement = value ? *upsert : *remove;
        statement.BindText(1, key);
        if (value) statement.BindBlob(2, *value);
        status = statement.Step();
        statement.Reset();
        if (!status.Ok()) return "cannot write a value: " + status.message;
    }
    return std::nullopt;
}

}  // namespace

std::optional<SettingsOpenFailure> OpenSettingsDatabase(const std::filesystem::path& file,
                                                        std::unique_ptr<SqliteDatabase>& database,
                                                        SettingsValues& values) {
    SqliteStatus status = SqliteDatabase::Open(file, database);
    if (!status.Ok()) return FailureOf(status, "cannot open it");
    // Until the file proves sound nothing may change it: the checks only read, and a close must not
    // delete its journal, so a damaged file is set aside whole.
    database->KeepJournalOnClose(true);
    // The first statement is the first read of the file: a file that is no database fails here.
    std::optional<std::string> check = database->QueryText("PRAGMA integrity_check", status);
    // A read-only file in a folder we may not write: SQLite cannot make the "-shm" it reads with
    // (the file is in WAL mode), yet nothing can change the file, so it is read as it stands.
    if (!check && status.IsReadOnly()) {
        database.reset();
        status = SqliteDatabase::OpenImmutable(file, database);
        if (!status.Ok()) return FailureOf(status, "cannot open it to read");
        check = database->QueryText("PRAGMA integrity_check", status);
    }
    if (!check) return FailureOf(status, "cannot check it");
    if (*check != "ok") return SettingsOpenFailure{true, "integrity check: " + OneLine(*check)};
    if (std::optional<SettingsOpenFailure> shape = CheckTableShape(*database)) return shape;
    // A file we may only read still holds the player's values: read them and change nothing.
    if (database->IsReadOnly()) {
        const bool hasTable = database->QueryText("SELECT 1 FROM sqlite_master WHERE name = 'settings'", status).has_value();
        return hasTable ? ReadValues(*database, values) : std::nullopt;
    }

    const std::optional<std::string> mode = database->QueryText("PRAGMA journal_mode=WAL", status);
    if (!mode) return FailureOf(status, "cannot switch it to WAL");
    if (*mode != "wal") Log::Warning("Settings store: " + file.string() + " keeps a " + *mode + " journal, not WAL");
    status = database->Execute("PRAGMA synchronous=FULL");
    if (!status.Ok()) return FailureOf(status, "cannot set synchronous=FULL");
    status = database->Execute(CREATE_TABLE);
    if (!status.Ok()) return FailureOf(status, "cannot create its table");
    if (std::optional<SettingsOpenFailure> unread = ReadValues(*database, values)) return unread;
    database->KeepJournalOnClose(false);
    return std::nullopt;
}

std::optional<std::string> WriteSettingsChanges(SqliteDatabase& database, const SettingsChanges& changes) {
    // IMMEDIATE takes the write lock now, so a busy file fails here rather than half-way.
    const SqliteStatus begun = database.Execute("BEGIN IMMEDIATE");
    if (!begun.Ok()) return "cannot start a transaction: " + begun.message;
    std::optional<std::string> failure = WriteEach(database, changes);
    if (!failure) {
        const SqliteStatus committed = database.Execute("COMMIT");
        if (!committed.Ok()) failure = "cannot commit: " + committed.message;
    }
    if (failure) database.Execute("ROLLBACK");
    return failure;
}

}  // namespace engine
