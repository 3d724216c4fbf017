#pragma once
// The settings table inside a SQLite file: opening and checking it, reading it whole and writing
// changes to it in one transaction. Private to the storage module: callers use SettingsStore.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/storage/SqliteDatabase.h"

namespace engine {

using SettingsValues = std::map<std::string, std::string, std::less<>>;
// A value to write, or none to delete the key.
using SettingsChanges = std::map<std::string, std::optional<std::string>, std::less<>>;

struct SettingsOpenFailure {
    bool damaged = false;  // the file itself is bad (set it aside), rather than out of reach
    std::string reason;
};

// Opens the file (WAL, synchronous=FULL), checks its integrity and its table, and reads every value.
// On failure `database` may hold a connection the caller should drop.
std::optional<SettingsOpenFailure> OpenSettingsDatabase(const std::filesystem::path& file,
                                                        std::unique_ptr<SqliteDatabase>& database,
                                                        SettingsValues& values);

// Writes the changes in one transaction; on failure nothing is written and the reason is given.
std::optional<std::string> WriteSettingsChanges(SqliteDatabase& database, const SettingsChanges& changes);

}  // namespace engine
