#pragma once
// TutorialEventModel: one row of "Data/TutorialEvent", one step of a tutorial.
#include <array>
#include <string>
#include <string_view>

#include "game/data/CsvColumn.h"

namespace vellomir {

struct TutorialEventModel {
    int Id = 0;          // step id; a tutorial's steps run in ascending Id
    int TutorialId = 0;  // the TutorialModel Id the step belongs to
    int Command = 0;     // a TutorialCommandId: 1 Trigger, 2 Talk, 3 CallFunc, 4 Arrow, 5 Wait, 6 ShowBg, 7 MoveArrow
    std::string Param;   // the step's parameter; its form depends on Command

    static constexpr std::string_view TYPE_NAME = "TutorialEventModel";
    static constexpr std::string_view RESOURCE_PATH = "Data/TutorialEvent";
    static constexpr auto Columns() {
        return std::array{CsvInt("Id", &TutorialEventModel::Id),
                          CsvInt("TutorialId", &TutorialEventModel::TutorialId),
                          CsvInt("Command", &TutorialEventModel::Command),
                          CsvText("Param", &TutorialEventModel::Param)};
    }
};

}  // namespace vellomir
