/*
 * Appends lines to a file in the data folder and keeps one older generation beside it. AppendLine
 * checks both paths and the line's length before touching the disk, sets a full file aside,
 * appends, then tells the platform that the folder changed. ReadLines resolves the same two names.
 */
#include "engine/platform/RotatingFile.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

void ReadLinesOf(const std::filesystem::path& file, std::vector<std::string>& lines) {
    // A file that does not exist yet fails to open and adds no lines.
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(std::move(line));
}

}  // namespace

RotatingFile::RotatingFile(std::string name, std::uintmax_t maxBytes) : m_name(std::move(name)), m_maxBytes(maxBytes) {
    ENGINE_ASSERT(maxBytes > 0, "RotatingFile needs a size bound above zero");
}

bool RotatingFile::AppendLine(std::string_view line) {
    ENGINE_ASSERT(line.find('\n') == std::string_view::npos, "RotatingFile::AppendLine takes one line, without a line break");
    auto path = Platform::PathInDataFolder(m_name);
    auto older = Platform::PathInDataFolder(olderName());
    if (!path || !older) {
        Log::Error("RotatingFile: refused a file outside the data folder: " + m_name);
        return false;
    }
    // Counts the line break too.
    const std::uintmax_t added = line.size() + 1;
    if (added > m_maxBytes) {
        Log::Warning("RotatingFile: a line of " + std::to_string(added) + " bytes is longer than " + m_name + "'s bound");
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(path->parent_path(), error);
    const std::uintmax_t size = std::filesystem::exists(*path, error) ? std::filesystem::file_size(*path, error) : 0;
    // With a bound of 100 and 90 bytes in the file, a line of 9 characters fits exactly (90 + 10)
    // and one of 10 sets the file aside. A missing file has size 0, so it is not renamed.
    if (!error && size + added > m_maxBytes) {
        std::filesystem::rename(*path, *older, error);
        if (error) Log::Warning("RotatingFile: could not set " + m_name + " aside: " + error.message());
    }
    {
        std::ofstream out(*path, std::ios::binary | std::ios::app);
        out << line << '\n';
        if (!out) {
            Log::Error("RotatingFile: could not append to " + path->string());
            return false;
        }
    }
    Platform::DataFolderChanged();
    return true;
}

std::vector<std::string> RotatingFile::ReadLines() const {
    std::vector<std::string> lines;
    if (auto older = Platform::PathInDataFolder(olderName())) ReadLinesOf(*older, lines);
    if (auto path = Platform::PathInDataFolder(m_name)) ReadLinesOf(*path, lines);
    return lines;
}

}  // namespace engine
