/*
 * Converts the tuning record to and from its comma-separated text. Writing and reading both walk
 * the fields through one visitor, so they share a single order, and position alone ties a piece of
 * text to its field. Reading starts from a default record and overwrites only the fields whose
 * piece parses completely.
 */
#include "game/tuning/StageParamData.h"

#include <cmath>
#include <system_error>
#include <type_traits>
#include <vector>

#include "engine/core/CharConv.h"
#include "engine/core/Log.h"

namespace vellomir {
namespace {

// Calls visit(field) for every field in text-form order; Data is StageParamData, const or not.
template <class Data, class F>
void ForEachField(Data& d, F&& visit) {
    // This order is the text format. Moving or inserting a field shifts every later piece of
    // existing text onto another field, so new fields belong at the end, here and in the struct.
    visit(d.LIMIT_TIME);
    visit(d.ATTACK_DAMAGE_INIT);
    visit(d.LIGHT_INTENSITY_NORMAL);
    visit(d.LIGHT_ANGLE_NORMAL);
    visit(d.MOVE_LIGHT_VEC_LIMIT);
    visit(d.MOVE_LIGHT_RATIO);
    visit(d.LIGHT_HIT_RATIO);
    visit(d.ENEMY_HIT_RATIO);
    visit(d.LIGHT_SIZE_LEVELUP_PARAM);
    visit(d.ATTACK_DAMAGE_LEVELUP_PARAM);
    visit(d.BOMB_DAMAGE_LEVELUP_PARAM);
    visit(d.ENEMY_DEATH_ADD_TIME_NORMAL);
    visit(d.STAGE_CLEAR_ADD_TIME_NORMAL);
    visit(d.START_ITEM_FRAME);
    visit(d.START_ITEM_OFFSET_POS);
    visit(d.LIGHT_ITEM_ENABLE_TIME);
    visit(d.LIGHT_ITEM_DEFAULT_NUM);
    visit(d.LIGHT_ITEM_DEFAULT_SIZE);
    visit(d.BOMB_ITEM_DEFAULT_NUM);
    visit(d.BOMB_ITEM_DEFAULT_DAMAGE);
    visit(d.REWARD_RAIO);
    visit(d.BATTERY_LEVELUP_PARAM);
    visit(d.BATTERY_DEFAULT_PARAM);
    visit(d.BATTERY_ITEM_DEFAULT_NUM);
}

std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        // For the last piece comma is npos and the length becomes huge, which substr cuts to the
        // end of the text. Empty text gives one empty piece.
        pieces.push_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) return pieces;
        start = comma + 1;
    }
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // The last search cannot fail, since a non-blank character was found above.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The whole piece as a number of type T; false when any of it is not part of one.
template <class T>
bool ParseNumber(std::string_view piece, T& out) {
    piece = Trim(piece);
    // The number parser is not relied on to take a leading plus sign, so it is removed first.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    T value{};
    auto [end, error] = engine::FromChars(piece.data(), piece.data() + piece.size(), value);
    // Parsing has to reach the end of the piece: for an int field "3.5" stops at the point and is
    // refused.
    if (error != std::errc() || end != piece.data() + piece.size() || piece.empty()) return false;
    if constexpr (std::is_floating_point_v<T>) {
        // Text such as "inf" or "nan" can parse as a float, and must not get into the tuning.
        if (!std::isfinite(value)) return false;
    }
    // Assigned only after every check, so a refused piece leaves the field's default in place.
    out = value;
    return true;
}

}  // namespace

std::string ParamDataToString(const StageParamData& paramData) {
    std::string text;
    ForEachField(paramData, [&](auto value) {
        // The comma goes before each value except the first, which finds the text still empty.
        if (!text.empty()) text += ',';
        char buffer[32];
        auto result = engine::ToChars(buffer, buffer + sizeof buffer, value);
        text.append(buffer, result.ptr);
    });
    return text;
}

StageParamData StringToParamData(std::string_view str) {
    StageParamData data;
    std::vector<std::string_view> pieces = SplitAtCommas(str);
    std::size_t index = 0;
    ForEachField(data, [&](auto& field) {
        // Counted before any early return, so a skipped field still uses up its piece.
        std::size_t i = index++;
        // Missing and blank pieces keep the default silently; only unreadable ones are logged.
        // "30,,x" sets LIMIT_TIME to 30, leaves ATTACK_DAMAGE_INIT at 10, and logs a warning while
        // LIGHT_INTENSITY_NORMAL stays 12.
        if (i >= pieces.size() || Trim(pieces[i]).empty()) return;
        if (!ParseNumber(pieces[i], field))
            engine::Log::Warning("StageParamData: field " + std::to_string(i) + " \"" + std::string(pieces[i]) +
                                 "\" is not a number of its type; the default is used");
    });
    return data;
}

}  // namespace vellomir
