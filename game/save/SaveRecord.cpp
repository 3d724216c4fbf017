/*
 * Turns a player's record into comma-separated text and back. Writing and reading share one walk
 * over the fields, so a value's place in the text is its turn in that walk. Reading splits the
 * text, parses entries into a copy of a base record, and hands the copy out only when nothing
 * failed. The record can also reset its items and raise negative counters to zero.
 */
#include "game/save/SaveRecord.h"

#include <type_traits>
#include <vector>

#include "engine/core/CharConv.h"
#include "engine/core/Log.h"

namespace vellomir {
namespace {

// The one place that fixes the order of the text form; encoding and decoding both walk it.
template <class Record, class Visit>
void VisitInRecordOrder(Record& record, Visit&& visit) {
    // The order differs from the declarations: bomb damage comes third, laser size fourth. Moving,
    // inserting or removing a line shifts the later values of records already written, so a new
    // value belongs at the end, where a shorter record keeps the base's value.
    visit(record.m_lightDamageLevel);
    visit(record.m_lightSizeLevel);
    visit(record.m_bombDamageLevel);
    visit(record.m_laserSizeLevel);
    visit(record.m_gold);
    visit(record.m_userTutorialId);
    visit(record.m_askReviewCount);
    visit(record.m_playCount);
    visit(record.m_presentGetTimeTick);
    visit(record.m_bgmOnOff);
    visit(record.m_seOnOff);
    for (auto& kills : record.m_enemyDeathNum) visit(kills);
    for (auto& mission : record.m_missionClear) visit(mission);
    visit(record.m_dressNo);
    for (auto& open : record.m_dressItemOpen) visit(open);
    visit(record.m_starNum);
    for (auto& shown : record.m_freeTutorialIds) visit(shown);
    visit(record.m_onlineSaveDataMailAddress);
    visit(record.m_onlineSaveDataPassward);
    visit(record.m_maxScore);
    visit(record.m_maxEnemyCount);
    visit(record.m_maxCombo);
    visit(record.m_maxBonusNum);
    visit(record.m_consent);
    visit(record.m_language);
}

// Counted from 0: light damage, light size and bomb damage take 0 to 2. It must follow any change
// to the first visits above.
constexpr std::size_t LASER_SIZE_POSITION = 3;

// Empty entries are kept, so n commas give n + 1 entries: "5,,7" gives "5", "" and "7", and empty
// text gives one empty entry. The views point into the given text, which must outlive them.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> entries;
    std::size_t begin = 0;
    for (;;) {
        std::size_t comma = text.find(',', begin);
        if (comma == std::string_view::npos) {
            entries.push_back(text.substr(begin));
            return entries;
        }
        entries.push_back(text.substr(begin, comma - begin));
        begin = comma + 1;
    }
}

template <class Integer>
bool ParseEntry(std::string_view entry, Integer& out) {
    Integer value{};
    auto [end, error] = engine::FromChars(entry.data(), entry.data() + entry.size(), value);
    // The number must use up the whole entry; on failure `out` keeps its value.
    if (error != std::errc{} || end != entry.data() + entry.size()) return false;
    out = value;
    return true;
}

bool ParseEntry(std::string_view entry, std::string& out) {
    out = entry;
    return true;
}

}  // namespace

SaveRecord::DressItems SaveRecord::FirstDressItems() {
    DressItems items{};
    items[0] = 1;
    return items;
}

namespace {

// Sets a counter below 0 to 0 and notes it.
template <class N>
void ClampAtZero(N& value, const std::string& name, std::string& changed) {
    if (value >= 0) return;
    // Noted before the reset, while the old value is still there: gold -5 and maxCombo -2 give
    // "gold -5, maxCombo -2".
    changed += (changed.empty() ? "" : ", ") + name + " " + std::to_string(value);
    value = 0;
}

}  // namespace

std::string SaveRecord::ClampCounters() {
    std::string changed;
    ClampAtZero(m_gold, "gold", changed);
    ClampAtZero(m_playCount, "playCount", changed);
    ClampAtZero(m_starNum, "starNum", changed);
    ClampAtZero(m_maxScore, "maxScore", changed);
    ClampAtZero(m_maxEnemyCount, "maxEnemyCount", changed);
    ClampAtZero(m_maxCombo, "maxCombo", changed);
    ClampAtZero(m_maxBonusNum, "maxBonusNum", changed);
    for (std::size_t i = 0; i < m_enemyDeathNum.size(); ++i)
        ClampAtZero(m_enemyDeathNum[i], "enemyDeathNum[" + std::to_string(i) + "]", changed);
    return changed;
}

void SaveRecord::ResetItems() {
    m_dressNo = 0;
    m_lightSizeLevel = 0;
    m_laserSizeLevel = 0;
    m_bombDamageLevel = 0;
    m_batteryLevel = 0;
    m_lightDamageLevel = 1;
    m_dressItemOpen = FirstDressItems();
    m_gold = 0;
}

std::string SaveRecord::Encode() const {
    std::string text;
    text.reserve(2048);
    bool first = true;
    auto append = [&](const auto& value) {
        if (!first) text += ',';
        first = false;
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
            ENGINE_ASSERT(value.find(',') == std::string::npos,
                          "an account text holds a comma: refuse it with CheckEntry before storing it");
            text += value;
        } else {
            text += std::to_string(value);
        }
    };
    VisitInRecordOrder(*this, append);
    return text;
}

SaveRecordReading SaveRecord::Decode(std::string_view text, const SaveRecord& base) {
    const std::vector<std::string_view> entries = SplitAtCommas(text);
    SaveRecordReading reading;
    reading.valueCount = entries.size();
    SaveRecord record = base;
    std::size_t position = 0;
    bool readable = true;
    VisitInRecordOrder(record, [&](auto& value) {
        // After a failure later entries are skipped, so badPosition stays at the first one;
        // earlier values went only into the copy.
        if (readable && position < entries.size() && !ParseEntry(entries[position], value)) {
            readable = false;
            reading.badPosition = position;
        }
        ++position;
    });
    if (!readable) return reading;
    // The battery level is not in the text, so it is copied from the laser size once the text
    // reaches position 3. With three entries or fewer it keeps the base's value.
    if (entries.size() > LASER_SIZE_POSITION) record.m_batteryLevel = record.m_laserSizeLevel;
    reading.record = std::move(record);
    return reading;
}

}  // namespace vellomir
