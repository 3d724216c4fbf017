#pragma once
// SettingsStore: the player's key-value settings in one SQLite file. Changes are seen at once and
// reach the disk together at the next Flush, in one transaction: a crash leaves the old or the new
// values, never a mix or a torn value. A damaged file is set aside (renamed, never deleted) and a
// fresh store starts, with whatever could still be read from it; a read-only file or a folder that
// cannot be written leaves a store that lives in memory only and says so.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SqliteDatabase;
struct SettingsOpenFailure;

class SettingsStore {
public:
    // Opens or creates the store at `file`, creating missing folders. Never fails: problems are logged.
    explicit SettingsStore(std::filesystem::path file);
    // Flushes what is pending.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The value under `key` (pending changes included), or `fallback` when there is none.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    // Any bytes make a value; it is written to disk by the next Flush.
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    // A count that moves whenever any store's values may have changed (a value set or deleted, a
    // store opened or closed): a reader may keep what it read while the count stands still.
    static std::uint64_t Revision();
    // Every value as the game sees it now (a recording keeps them as the session's start).
    const std::map<std::string, std::string, std::less<>>& Values() const { return m_values; }
    void DeleteKey(std::string_view key);

    // Writes every pending change in one transaction. On failure logs why (once per cause), keeps
    // the changes pending for the next Flush and returns false; a store in memory only fails too.
    bool Flush();
    // False when the store could not use its file and keeps its values in memory only.
    bool IsPersistent() const { return m_database != nullptr; }
    // Why changes cannot reach the disk now ("settings.db is read-only"); empty while they can.
    const std::string& SaveProblem() const { return m_saveProblem; }
    // Flushes whose changes did not reach the disk.
    int FailedSaves() const { return m_failedSaves; }

private:
    // Sets the damaged file aside and opens a fresh one in its place with what can still be read.
    std::optional<SettingsOpenFailure> StartAfterDamage(const std::string& damage);
    // Takes values read from a damaged copy in as changes and writes them; gives how many.
    std::size_t CarryOver(const std::map<std::string, std::string, std::less<>>& values);

    std::filesystem::path m_file;
    std::unique_ptr<SqliteDatabase> m_database;
    // Every value as the game sees it, and the changes not yet on disk (none means deleted).
    std::map<std::string, std::string, std::less<>> m_values;
    std::map<std::string, std::optional<std::string>, std::less<>> m_pending;
    std::string m_saveProblem;
    int m_failedSaves = 0;
};

}  // namespace engine
