/*
 * Answers reads from a map in memory and records each change twice: in that map, where it is seen
 * at once, and in a map of pending changes for the next save. Construction tries the file,
 * replaces it if it is damaged, then settles whether a database is held; without one the store
 * works from memory and m_saveProblem holds the reason. Pending changes are cleared only after a
 * successful write, so a failed save can be repeated. One revision count is shared by all stores.
 */
#include "engine/storage/SettingsStore.h"

#include <cstdint>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/DamagedFile.h"
#include "engine/storage/Salvage.h"
#include "engine/storage/SettingsDatabase.h"

namespace engine {
namespace {

// When the open fails, both outputs are emptied, since reading may have stored some rows before it
// stopped. A folder that cannot be made is reported as not damaged, so the constructor sets
// nothing aside for it.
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

// Less than this free beside the file and the next save will likely fail half-way.
constexpr std::uintmax_t MIN_FREE_BYTES = 64 * 1024;

// A failed query counts as unlimited space, so only a known shortage is reported as a full disk.
std::uintmax_t FreeBytes(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(file, error);
    return error ? UINTMAX_MAX : space.available;
}

std::uint64_t s_revision = 1;

}  // namespace

std::uint64_t SettingsStore::Revision() { return s_revision; }

SettingsStore::SettingsStore(std::filesystem::path file) : m_file(std::move(file)) {
    std::optional<SettingsOpenFailure> failure = OpenInFolder(m_file, m_database, m_values);
    if (failure && failure->damaged) failure = StartAfterDamage(failure->reason);
    const std::string name = m_file.filename().string();
    // What was read from a read-only file stays in m_values; dropping the connection makes later
    // changes live in memory only.
    if (m_database && m_database->IsReadOnly()) {
        m_database.reset();
        failure = SettingsOpenFailure{false, "it is read-only"};
        m_saveProblem = name + " is read-only";
    } else if (m_database && FreeBytes(m_file) < MIN_FREE_BYTES) {
        m_saveProblem = "the disk holding " + name + " is full";
        Log::Error("Settings store: the disk holding " + m_file.string() + " is full; saves will fail until space is freed");
    } else if (failure) {
        m_saveProblem = name + " cannot be used (" + failure->reason + ")";
    }
    if (failure) {
        Log::Error("Settings store: cannot use " + m_file.string() + " (" + failure->reason +
                   "); settings are kept in memory only and will be lost when the game ends");
    }
    ++s_revision;
}

std::optional<SettingsOpenFailure> SettingsStore::StartAfterDamage(const std::string& damage) {
    std::string moveFailure;
    // The damaged file must be out of the way before m_file is opened again, or the same file
    // would be opened; salvage then reads it under its new name.
    const std::optional<std::filesystem::path> keptAs = SetAsideDamagedFile(m_file, moveFailure);
    if (!keptAs) return SettingsOpenFailure{false, "it is damaged (" + damage + ") and " + moveFailure};
    std::optional<SettingsOpenFailure> failure = OpenInFolder(m_file, m_database, m_values);
    const std::size_t carried = CarryOver(SalvageSettings(*keptAs));
    Log::Error("Settings store: " + m_file.string() + " was damaged (" + damage + "); it was kept as " +
               keptAs->string() + (failure ? "" : " and a fresh store was started") + "; " + std::to_string(carried) +
               " value(s) still readable in it were carried over");
    return failure;
}

SettingsStore::~SettingsStore() {
    Flush();
    ++s_revision;
}

std::size_t SettingsStore::CarryOver(const std::map<std::string, std::string, std::less<>>& values) {
    // SetString makes the values both visible and pending, so they remain usable without a
    // database or after a failed write.
    for (const auto& [key, value] : values) SetString(key, value);
    // Quietly: a failure here leaves the values pending, and the next save says so.
    if (m_database && !values.empty() && !WriteSettingsChanges(*m_database, m_pending)) m_pending.clear();
    return values.size();
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = m_values.find(key);
    return found != m_values.end() ? found->second : std::string(fallback);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    m_values.insert_or_assign(std::string(key), std::string(value));
    m_pending.insert_or_assign(std::string(key), std::string(value));
    ++s_revision;
}

bool SettingsStore::HasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }

void SettingsStore::DeleteKey(std::string_view key) {
    if (const auto found = m_values.find(key); found != m_values.end()) m_values.erase(found);
    // Recorded even when m_values lacks the key. There is one pending entry per key: setting "a"
    // and then deleting it leaves a single delete, and setting it again replaces that.
    m_pending.insert_or_assign(std::string(key), std::nullopt);
    ++s_revision;
}

bool SettingsStore::Flush() {
    if (m_pending.empty()) return true;
    // With no database the known reason serves as the failure. It equals m_saveProblem, so nothing
    // more is logged, though the failed save is still counted.
    const std::optional<std::string> failure =
        m_database ? WriteSettingsChanges(*m_database, m_pending) : std::optional<std::string>(m_saveProblem);
    if (!failure) {
        if (!m_saveProblem.empty()) Log::Info("Settings store: saves reach " + m_file.string() + " again");
        m_saveProblem.clear();
        m_pending.clear();
        Platform::DataFolderChanged();
        return true;
    }
    ++m_failedSaves;
    // Said once per cause: a full disk fails every save the same way.
    if (*failure != m_saveProblem)
        Log::Error("Settings store: could not save " + std::to_string(m_pending.size()) + " change(s) to " +
                   m_file.string() + " (" + *failure + "); they stay pending for the next save");
    m_saveProblem = *failure;
    return false;
}

}  // namespace engine
