#pragma once
// StageModel: one row of "Data/Stage", one stage. A stage is found by its row position, not by Id;
// stage numbers past the last row start again at the first row on the next lap (StageDataManager).
#include <array>
#include <string>
#include <string_view>

#include "game/data/CsvColumn.h"

namespace vellomir {

struct StageModel {
    int Id = 0;                 // row label; play does not read it
    int NextStageEnemyNum = 0;  // while the stage before this one plays, at most this many left starts this one
    int PositionNo = 0;         // spawn layout "Prefabs/Stage/StagePosition_{n}"; 0 plays layout 1
    std::string EnemyDataId;    // StageEnemyModel ids separated by commas, in spawn order (quoted in the table)
    int BgId = 0;               // background "Textures/Bg/Stage{BgId:03}"
    int EnemyRevision = 0;      // enemy strength in percent of the table's Hp and Score

    static constexpr std::string_view TYPE_NAME = "StageModel";
    static constexpr std::string_view RESOURCE_PATH = "Data/Stage";
    static constexpr auto Columns() {
        return std::array{CsvInt("Id", &StageModel::Id),
                          CsvInt("NextStageEnemyNum", &StageModel::NextStageEnemyNum),
                          CsvInt("PositionNo", &StageModel::PositionNo),
                          CsvText("EnemyDataId", &StageModel::EnemyDataId), CsvInt("BgId", &StageModel::BgId),
                          CsvInt("EnemyRevision", &StageModel::EnemyRevision)};
    }
};

}  // namespace vellomir
