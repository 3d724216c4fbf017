#include "engine/storage/SettingsStore.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/DamagedFile.h"
#include "engine/storage/SettingsDatabase.h"

namespace engine {
namespace {

std::optional<SettingsOpenFailure> OpenInFolder(const std::filesystem::path& file,
                                                std::unique_ptr<SqliteDatabase>& database, SettingsValues& values) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) return SettingsOpenFailure{false, "cannot create its folder: " + error.message()};
    std::optional<SettingsOpenFailure> failure = OpenSettingsDatabase(file, database, values);
    if (failure) {
        database.reset();
        values.clear();
    }
    return failure;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : m_file(std::move(file)) {
    std::optional<SettingsOpenFailure> failure = OpenInFolder(m_file, m_database, m_values);
    if (failure && failure->damaged) {
        const std::string damage = failure->reason;
        std::string moveFailure;
        if (const std::optional<std::filesystem::path> keptAs = SetAsideDamagedFile(m_file, moveFailure)) {
            failure = OpenInFolder(m_file, m_database, m_values);
            Log::Error("Settings store: " + m_file.string() + " was damaged (" + damage + "); it was kept as " +
                       keptAs->string() + (failure ? "" : " and a fresh store was started"));
        } else {
            failure = SettingsOpenFailure{false, "it is damaged (" + damage + ") and " + moveFailure};
        }
    }
    if (failure)
        Log::Error("Settings store: cannot use " + m_file.string() + " (" + failure->reason +
                   "); settings are kept in memory only and will be lost when the game ends");
}

SettingsStore::~SettingsStore() { Flush(); }

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = m_values.find(key);
    return found != m_values.end() ? found->second : std::string(fallback);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    m_values.insert_or_assign(std::string(key), std::string(value));
    m_pending.insert_or_assign(std::string(key), std::string(value));
}

bool SettingsStore::HasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }

void SettingsStore::DeleteKey(std::string_view key) {
    if (const auto found = m_values.find(key); found != m_values.end()) m_values.erase(found);
    m_pending.insert_or_assign(std::string(key), std::nullopt);
}

bool SettingsStore::Flush() {
    if (m_pending.empty()) return true;
    if (m_database) {
        if (const std::optional<std::string> failure = WriteSettingsChanges(*m_database, m_pending)) {
            Log::Error("Settings store: could not save " + std::to_string(m_pending.size()) + " change(s) to " +
                       m_file.string() + " (" + *failure + "); they stay pending for the next save");
            return false;
        }
    }
    m_pending.clear();
    return true;
}

}  // namespace engine
