/*
 * Builds a uniquely named temporary folder, fills a settings store in it and deletes the folder on
 * destruction. Callers need to check ok() before using the path.
 */
#include "engine/replay/ReplayFolder.h"

#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"

namespace engine {

ReplayFolder::ReplayFolder(const std::map<std::string, std::string>& settings) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vellomir-replay-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable, terminated buffer.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) {
        Log::Error("Replay: cannot make a temporary data folder under " + std::filesystem::temp_directory_path().string());
        return;
    }
    m_path = buffer.data();
    SettingsStore store(m_path / "settings.db");
    for (const auto& [key, value] : settings) store.SetString(key, value);
    m_ok = store.IsPersistent() && store.Flush();
    if (!m_ok) Log::Error("Replay: cannot write the recorded settings into " + m_path.string());
}

ReplayFolder::~ReplayFolder() {
    // The path stays empty when no folder was made; if only the settings failed, the folder is
    // still removed.
    if (m_path.empty()) return;
    // The error_code overload reports failures without throwing a filesystem error out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace engine
