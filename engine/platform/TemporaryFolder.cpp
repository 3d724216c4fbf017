#include "engine/platform/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {

TemporaryFolder::TemporaryFolder(std::string_view prefix) {
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp makes the folder with a name nobody holds yet, readable by this user only.
    if (::mkdtemp(pattern.data())) m_path = pattern;
    else Log::Error("TemporaryFolder: cannot make " + pattern + ": " + std::strerror(errno));
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, error);
}

}  // namespace engine
