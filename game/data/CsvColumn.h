#pragma once
// CsvColumn: how a record type names its fields for the table converter. A record type declares its
// columns once, as a table of name -> member, and every table shares the one converter (CsvConvert).
//
//     struct StageEnemyModel {
//         int Id = 0;
//         static constexpr std::string_view TYPE_NAME = "StageEnemyModel";
//         static constexpr std::string_view RESOURCE_PATH = "Data/StageEnemy";
//         static constexpr auto Columns() { return std::array{CsvInt("Id", &StageEnemyModel::Id)}; }
//     };
#include <concepts>
#include <string>
#include <string_view>

namespace vellomir {

// One column: an integer member or a text member (exactly one of the two is set).
template <class T>
struct CsvColumn {
    std::string_view name;
    int T::*integer = nullptr;
    std::string T::*text = nullptr;
};

template <class T>
constexpr CsvColumn<T> CsvInt(std::string_view name, int T::*member) {
    return {name, member, nullptr};
}

template <class T>
constexpr CsvColumn<T> CsvText(std::string_view name, std::string T::*member) {
    return {name, nullptr, member};
}

// A table record: default-constructible (integers 0, texts empty), named, and declaring its columns.
template <class T>
concept CsvRecord = std::default_initializable<T> && requires {
    { T::TYPE_NAME } -> std::convertible_to<std::string_view>;
    { T::RESOURCE_PATH } -> std::convertible_to<std::string_view>;
    { T::Columns()[0] } -> std::convertible_to<CsvColumn<T>>;
};

}  // namespace vellomir
