#pragma once
// ReplayFolder: a fresh temporary data folder holding a recording's settings store as it stood when
// the session began, so a replay starts from the recorded save and never touches the player's own
// folder. Removed when it goes.
#include <filesystem>
#include <map>
#include <string>

namespace engine {

class ReplayFolder {
public:
    explicit ReplayFolder(const std::map<std::string, std::string>& settings);
    ~ReplayFolder();
    ReplayFolder(const ReplayFolder&) = delete;
    ReplayFolder& operator=(const ReplayFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // False when the settings could not be written (the reason is in the log).
    bool ok() const { return m_ok; }

private:
    std::filesystem::path m_path;
    bool m_ok = false;
};

}  // namespace engine
