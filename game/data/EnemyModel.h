#pragma once
// EnemyModel: one row of "Data/Enemy", one kind of ghost. docs/enemies.md says which kind each id is
// and what its Param values mean.
#include <array>
#include <string>
#include <string_view>

#include "game/data/CsvColumn.h"

namespace vellomir {

struct EnemyModel {
    int Id = 0;         // kind id; its template is "Prefabs/Enemy/Enemy{Id:06}"
    int Hp = 0;         // base hit points, scaled by the stage's enemy revision
    int Score = 0;      // base score of a kill, scaled the same way
    int Speed = 0;      // movement speed handed to the mover (straight /100, angular /800 per frame)
    std::string Param;  // kind-specific numbers separated by commas, read by position

    static constexpr std::string_view TYPE_NAME = "EnemyModel";
    static constexpr std::string_view RESOURCE_PATH = "Data/Enemy";
    static constexpr auto Columns() {
        return std::array{CsvInt("Id", &EnemyModel::Id), CsvInt("Hp", &EnemyModel::Hp),
                          CsvInt("Score", &EnemyModel::Score), CsvInt("Speed", &EnemyModel::Speed),
                          CsvText("Param", &EnemyModel::Param)};
    }
};

}  // namespace vellomir
