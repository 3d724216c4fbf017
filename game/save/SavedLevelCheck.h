#pragma once
// SavedLevelCheck: the Store rows a loaded save relies on. For each upgrade (light damage, light size,
// laser) the saved level was bought at its row's price, and the shop prices the next level from the
// next row; where those levels lie within the table (1 to StoreModelMax) both rows must exist. A table
// that lacks one no longer matches the player's progress, which start-up reports rather than playing on.
#include <optional>
#include <string>

namespace vellomir {

class GameTables;
struct SaveRecord;

// The fault message naming the first missing row and the saved level that needs it, or none.
std::optional<std::string> FindUnpricedSavedLevel(const SaveRecord& record, const GameTables& tables);

}  // namespace vellomir
