#pragma once
// StageEnemyModel: one row of "Data/StageEnemy", a group of ghosts of one kind named by a stage.
#include <array>
#include <string_view>

#include "game/data/CsvColumn.h"

namespace vellomir {

struct StageEnemyModel {
    int Id = 0;        // group id, listed in a stage's EnemyDataId
    int EnemyId = 0;   // the EnemyModel Id of the group's kind
    int EnemyNum = 0;  // how many of that kind

    static constexpr std::string_view TYPE_NAME = "StageEnemyModel";
    static constexpr std::string_view RESOURCE_PATH = "Data/StageEnemy";
    static constexpr auto Columns() {
        return std::array{CsvInt("Id", &StageEnemyModel::Id), CsvInt("EnemyId", &StageEnemyModel::EnemyId),
                          CsvInt("EnemyNum", &StageEnemyModel::EnemyNum)};
    }
};

}  // namespace vellomir
