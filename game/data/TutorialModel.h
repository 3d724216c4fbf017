#pragma once
// TutorialModel: one row of "Data/Tutorial", one tutorial. Its steps are the TutorialEventModel rows
// with the same TutorialId.
#include <array>
#include <chrono>
#include <string>
#include <string_view>

#include "game/data/CsvColumn.h"

namespace vellomir {

struct TutorialModel {
    int Id = 0;             // a TutorialId (1 to 99, passed in order) or a FreeTutorialId (100 to 103)
    int PreTutorialId = 0;  // carried in the table; the game does not read it
    std::string SceneName;  // the scene it may start in: "Boot", "Title", "Stage" or "Loading"
    // Never filled from the table and never read: no column binds them.
    std::chrono::sys_seconds StartDate{};
    std::chrono::sys_seconds EndDate{};

    static constexpr std::string_view TYPE_NAME = "TutorialModel";
    static constexpr std::string_view RESOURCE_PATH = "Data/Tutorial";
    static constexpr auto Columns() {
        return std::array{CsvInt("Id", &TutorialModel::Id), CsvInt("PreTutorialId", &TutorialModel::PreTutorialId),
                          CsvText("SceneName", &TutorialModel::SceneName)};
    }
};

}  // namespace vellomir
