// The background ids the stage table names (its "BgId" column), read by the table format's rules:
// lines split at line feeds, a header row naming the columns, commas inside quotes kept.
#pragma once

#include <filesystem>
#include <set>
#include <string_view>

namespace assetgen {

// Background ids 1 to 20 always, plus every positive BgId of the table if the file exists.
// A file that cannot be read or has no BgId column gives the defaults and one warning line.
std::set<int> BackgroundIds(const std::filesystem::path& stageTable);
// The same from the table's text.
std::set<int> BackgroundIdsFromText(std::string_view text);

inline constexpr int DEFAULT_BACKGROUND_COUNT = 20;
// Ids beyond this are refused as a table error (a typo would otherwise draw thousands of files).
inline constexpr int MAX_BACKGROUND_ID = 999;

}  // namespace assetgen
