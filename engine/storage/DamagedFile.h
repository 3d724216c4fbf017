#pragma once
// SetAsideDamagedFile: moves a damaged database out of the way without deleting anything, so a
// fresh one can start in its place and the old one can still be looked at or rescued.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Renames `file` to "<file>.damaged-<UTC time>" (with "-2", "-3"... if that name is taken) and its
// SQLite companions "-wal" and "-shm" alongside it. Gives the new name, or none with the reason
// when something could not be moved (then a fresh database must not start there: an old "-wal"
// left behind would be replayed into it).
std::optional<std::filesystem::path> SetAsideDamagedFile(const std::filesystem::path& file, std::string& failure);

}  // namespace engine
