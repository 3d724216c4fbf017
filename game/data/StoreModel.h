#pragma once
// StoreModel: one row of "Data/Store", the gold prices of one upgrade level (1 to 999). Levels above
// the table are priced by formula (GameTables).
#include <array>
#include <string_view>

#include "game/data/CsvColumn.h"

namespace vellomir {

struct StoreModel {
    int Id = 0;       // the level this row prices
    int Light = 0;    // price of reaching this light-size level, and this laser-size level
    int Damage = 0;   // price of reaching this light-damage level
    int Bomb = 0;     // carried in the table; nothing sells bombs
    int Battery = 0;  // carried in the table; nothing sells batteries

    static constexpr std::string_view TYPE_NAME = "StoreModel";
    static constexpr std::string_view RESOURCE_PATH = "Data/Store";
    static constexpr auto Columns() {
        return std::array{CsvInt("Id", &StoreModel::Id), CsvInt("Light", &StoreModel::Light),
                          CsvInt("Damage", &StoreModel::Damage), CsvInt("Bomb", &StoreModel::Bomb),
                          CsvInt("Battery", &StoreModel::Battery)};
    }
};

}  // namespace vellomir
