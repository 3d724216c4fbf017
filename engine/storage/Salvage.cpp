#include "engine/storage/Salvage.h"

#include <sqlite3.h>

#include <system_error>

namespace engine {
namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
    std::filesystem::path named = file;
    named += suffix;
    return named;
}

// Scans the table in one direction, keeping every row until the scan hits damage. Scanning from
// both ends reaches the rows on either side of a broken page; an index is never used, so a broken
// index costs nothing.
void ReadRows(SqliteDatabase& database, const char* sql, SettingsValues& values) {
    SqliteStatus status;
    std::optional<SqliteStatement> rows = database.Prepare(sql, status);
    if (!rows) return;
    while (rows->Step().code == SQLITE_ROW) values.try_emplace(rows->Column(0), rows->Column(1));
}

void RemoveScratch(const std::filesystem::path& scratch) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(WithSuffix(scratch, suffix), ignored);
}

}  // namespace

SettingsValues SalvageSettings(const std::filesystem::path& damaged) {
    const std::filesystem::path scratch = WithSuffix(damaged, ".reading");
    RemoveScratch(scratch);
    std::error_code error;
    std::filesystem::copy_file(damaged, scratch, error);
    if (error) return {};
    // The journal may hold the newest commits; SQLite replays it into the scratch copy only.
    if (std::filesystem::exists(WithSuffix(damaged, "-wal"), error))
        std::filesystem::copy_file(WithSuffix(damaged, "-wal"), WithSuffix(scratch, "-wal"), error);

    SettingsValues values;
    {
        std::unique_ptr<SqliteDatabase> database;
        if (SqliteDatabase::Open(scratch, database).Ok()) {
            ReadRows(*database, "SELECT key, value FROM settings NOT INDEXED ORDER BY rowid", values);
            ReadRows(*database, "SELECT key, value FROM settings NOT INDEXED ORDER BY rowid DESC", values);
        }
    }
    RemoveScratch(scratch);
    return values;
}

}  // namespace engine
