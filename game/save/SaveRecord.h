#pragma once
// SaveRecord: the player's whole progress as a plain value, and its text form (325 comma-separated
// values in a fixed order). The save-data manager owns one; this file knows nothing of storage or ciphers.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vellomir {

struct SaveRecordReading;

struct SaveRecord {
    static constexpr int ENEMY_DEATH_NUM_NUM = 50;
    static constexpr int MISSION_CLEAR_NUM = 50;
    static constexpr int DRESS_ITEM_NUM = 200;
    static constexpr int FREE_TUTORIAL_NUM = 4;
    // Values in the text form; m_batteryLevel has no position of its own.
    static constexpr std::size_t VALUE_COUNT = 325;

    using DressItems = std::array<int, DRESS_ITEM_NUM>;

    // A fresh dress list: only dress 0 is unlocked.
    static DressItems FirstDressItems();

    int m_lightDamageLevel = 1;
    int m_lightSizeLevel = 0;
    int m_laserSizeLevel = 0;
    int m_bombDamageLevel = 0;
    int m_batteryLevel = 0;  // follows m_laserSizeLevel on load
    std::int64_t m_gold = 0;
    int m_userTutorialId = 0;
    int m_askReviewCount = 5;  // ASK_REVIEW_COUNT_FIRST
    int m_playCount = 0;
    std::int64_t m_presentGetTimeTick = 0;  // 100 ns ticks since 0001-01-01
    int m_bgmOnOff = 1;
    int m_seOnOff = 1;
    std::array<std::int64_t, ENEMY_DEATH_NUM_NUM> m_enemyDeathNum{};
    std::array<int, MISSION_CLEAR_NUM> m_missionClear{};
    int m_dressNo = 0;
    DressItems m_dressItemOpen = FirstDressItems();
    int m_starNum = 0;
    std::array<int, FREE_TUTORIAL_NUM> m_freeTutorialIds{};
    std::string m_onlineSaveDataMailAddress;
    std::string m_onlineSaveDataPassward;
    int m_maxScore = 0;
    int m_maxEnemyCount = 0;
    int m_maxCombo = 0;
    int m_maxBonusNum = 0;
    int m_consent = 0;
    int m_language = 0;

    // The item part of a reset: levels, dresses and gold back to a new game's.
    void ResetItems();
    // Counters and records below 0 (gold, stars, plays, kills, best values) set to 0, since play only
    // adds to them; gives "name value" for each one changed, empty when all were in range.
    std::string ClampCounters();

    // The text form: every value in position order, joined by single commas.
    // warning: the two account texts must hold no comma (the account check refuses them), or every
    // later value would shift on the next read; a comma here is a fault of the caller and asserts.
    std::string Encode() const;

    // Reads a text form over `base`: positions the text lacks (an older, shorter record) keep base's
    // values, values past the last position are ignored. Any entry that does not parse spoils the whole
    // reading, because a stray comma would have shifted everything after it.
    static SaveRecordReading Decode(std::string_view text, const SaveRecord& base);

    friend bool operator==(const SaveRecord&, const SaveRecord&) = default;
};

struct SaveRecordReading {
    std::optional<SaveRecord> record;  // none when some entry does not parse
    std::size_t valueCount = 0;        // values the text holds
    std::size_t badPosition = 0;       // the first entry that does not parse, when record is none
};

}  // namespace vellomir
