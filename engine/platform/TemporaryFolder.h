#pragma once
// TemporaryFolder: a fresh, private folder under the system's temporary directory, removed with
// everything in it when this object goes. Bot sessions play in one so the player's save is never touched.
#include <filesystem>
#include <string_view>

namespace engine {

class TemporaryFolder {
public:
    // A new folder named prefix-XXXXXX; path() is empty when none could be made (logged).
    explicit TemporaryFolder(std::string_view prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace engine
