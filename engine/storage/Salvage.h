#pragma once
// SalvageSettings: reads what can still be read from a damaged settings file, without changing it,
// so a fresh store can start with the player's values instead of nothing.
#include <filesystem>

#include "engine/storage/SettingsDatabase.h"

namespace engine {

// Every row of the settings table that decodes, read from a scratch copy of `damaged` (and its
// "-wal"), so the damaged file stays byte for byte as it was. Empty when nothing can be read.
SettingsValues SalvageSettings(const std::filesystem::path& damaged);

}  // namespace engine
