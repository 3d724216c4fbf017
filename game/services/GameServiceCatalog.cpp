/*
 * Holds the fixed tables behind the boards and achievements and turns type values into names,
 * texts and formatted values. The board, achievement and word tables are indexed by the enum value
 * itself, so the order of their rows is part of the contract. An achievement's texts come in two
 * steps: its row gives a family and a number, then Fill puts that number into the family's
 * sentence. The names returned here are also the keys by which GSCManager finds the configured
 * ids.
 */
#include "game/services/GameServiceCatalog.h"

#include <array>
#include <cstdio>
#include <ctime>

#include "game/base/LocalizedText.h"

namespace vellomir::game_service {
namespace {

// Each LocalizedText in these tables lists Japanese, English, Traditional Chinese and Simplified
// Chinese, in that order.
struct BoardInfo {
    std::string_view name;
    LocalizedText tab;
    LocalizedText title;
};

// Row i belongs to LeaderBoardType value i. A surplus row fails to compile, but a missing one
// leaves an empty row at the end without an error, so add the row together with the enum value and
// the count.
constexpr std::array<BoardInfo, GSCManager::LEADERBOARD_COUNT> BOARDS{{
    {"Leaderboard", {"スコア", "Score", "分數", "分数"}, {"ベストスコア", "Best score", "最佳分數", "最佳分数"}},
    {"LeaderboardTime50",
     {"50突破", "Stage 50", "第50關", "第50关"},
     {"ステージ50突破タイム", "Time to pass stage 50", "通過第50關的時間", "通过第50关的时间"}},
    {"LeaderboardCombo", {"コンボ", "Combo", "連擊", "连击"}, {"最大コンボ", "Best combo", "最高連擊", "最高连击"}},
    {"LeaderboardBonus", {"ボーナス", "Bonus", "獎勵", "奖励"}, {"ボーナス回数", "Bonus rounds", "獎勵次數", "奖励次数"}},
    {"LeaderboardKill", {"撃破", "Kills", "擊敗", "击败"}, {"ゴースト撃破数", "Ghosts defeated", "擊敗的幽靈", "击败的幽灵"}},
}};

// An achievement of a family ("Stage {0} clear") and the number it stands for.
struct AchievementInfo {
    std::string_view name;
    int family;
    std::string_view number;
};

// Unscoped so that a value serves directly as the index into the two family tables; all three must
// keep the same order.
enum Family { WELCOME, STAGE, COMBO, POWER, LIGHT, LASER };

constexpr std::array<LocalizedText, 6> FAMILY_TITLES{{
    {"ようこそ", "Welcome", "歡迎", "欢迎"},
    {"ステージ{0}クリア", "Stage {0} clear", "第{0}關通過", "第{0}关通过"},
    {"{0}コンボ", "{0} combo", "{0}連擊", "{0}连击"},
    {"ライト威力Lv{0}", "Light power Lv {0}", "燈光威力Lv{0}", "灯光威力Lv{0}"},
    {"ワイドライト", "Wide light", "廣角燈光", "广角灯光"},
    {"レーザー", "Laser", "雷射", "激光"},
}};

// "{0}" takes the same number as in the title, so both texts of an achievement agree.
constexpr std::array<LocalizedText, 6> FAMILY_DESCRIPTIONS{{
    {"はじめてプレイを終える", "Finish your first run", "完成第一次遊戲", "完成第一次游戏"},
    {"ステージ{0}を突破する", "Get past stage {0}", "通過第{0}關", "通过第{0}关"},
    {"1回のプレイで{0}コンボ", "Chain {0} kills in one run", "一次遊戲中{0}連擊", "一次游戏中{0}连击"},
    {"ライトの威力をLv{0}にする", "Raise the light to Lv {0}", "將燈光威力升到Lv{0}", "将灯光威力升到Lv{0}"},
    {"ワイドライトを買う", "Buy the wide light", "購買廣角燈光", "购买广角灯光"},
    {"レーザーを買う", "Buy the laser", "購買雷射", "购买激光"},
}};

// Row i belongs to AchievementType value i. Combo50 is value 9, whose row gives COMBO and "50",
// hence "50 combo" and "Chain 50 kills in one run". Families whose texts have no "{0}" carry an
// empty number.
constexpr std::array<AchievementInfo, GSCManager::ACHIEVEMENT_COUNT> ACHIEVEMENTS{{
    {"Welcome", WELCOME, ""},         {"Stage12Clear", STAGE, "12"},   {"Stage25Clear", STAGE, "25"},
    {"Stage38Clear", STAGE, "38"},    {"Stage50Clear", STAGE, "50"},   {"Stage100Clear", STAGE, "100"},
    {"Stage150Clear", STAGE, "150"},  {"Stage200Clear", STAGE, "200"}, {"Stage250Clear", STAGE, "250"},
    {"Combo50", COMBO, "50"},         {"Combo100", COMBO, "100"},      {"Combo200", COMBO, "200"},
    {"Combo300", COMBO, "300"},       {"PowerItemLv10", POWER, "10"},  {"PowerItemLv20", POWER, "20"},
    {"PowerItemLv30", POWER, "30"},   {"PowerItemLv50", POWER, "50"},  {"PowerItemLv100", POWER, "100"},
    {"PowerItemLv200", POWER, "200"}, {"LightItemOpen", LIGHT, ""},    {"LaserItemOpen", LASER, ""},
}};

// Indexed by Word, in the order of that enum.
constexpr std::array<LocalizedText, 9> WORDS{{
    {"ランキング", "LEADERBOARDS", "排行榜", "排行榜"},
    {"実績", "ACHIEVEMENTS", "成就", "成就"},
    {"プレイヤー: {0}", "Player: {0}", "玩家: {0}", "玩家: {0}"},
    {"まだ記録がありません", "No entries yet: play a run!", "還沒有記錄", "还没有记录"},
    {"ステージ50を突破するとタイムが記録されます", "Get past stage 50 to set a time", "通過第50關即可記錄時間", "通过第50关即可记录时间"},
    {"NEW", "NEW", "新", "新"},
    {"未達成", "Locked", "未解鎖", "未解锁"},
    {"{0} / {1} 達成", "{0} / {1} unlocked", "已解鎖 {0} / {1}", "已解锁 {0} / {1}"},
    {"実績を達成しました", "Achievement unlocked", "成就已解鎖", "成就已解锁"},
}};

// Replaces each "{0}", then each "{1}". The search goes on behind the inserted value, so a value
// holding its own mark can't loop forever. A mark whose argument was left out becomes empty text:
// "{0} / {1} unlocked" with "3" and "21" gives "3 / 21 unlocked".
std::string Fill(std::string_view format, std::string_view first, std::string_view second = {}) {
    std::string text(format);
    for (const auto& [mark, value] : {std::pair{std::string_view("{0}"), first}, std::pair{std::string_view("{1}"), second}})
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    return text;
}

template <class Type>
bool InRange(Type type, int count) {
    // Guards the table lookups against numbers cast to the enum from outside its range.
    return static_cast<int>(type) >= 0 && static_cast<int>(type) < count;
}

}  // namespace

std::string_view NameOf(LeaderBoardType type) {
    return InRange(type, GSCManager::LEADERBOARD_COUNT) ? BOARDS[static_cast<int>(type)].name : std::string_view();
}

std::string_view NameOf(AchievementType type) {
    return InRange(type, GSCManager::ACHIEVEMENT_COUNT) ? ACHIEVEMENTS[static_cast<int>(type)].name : std::string_view();
}

LocalGameService::Order OrderOf(LeaderBoardType type) {
    // Only the stage 50 board holds a time, where the smaller value wins.
    return type == LeaderBoardType::LeaderboardTime50 ? LocalGameService::Order::LowerIsBetter
                                                      : LocalGameService::Order::HigherIsBetter;
}

std::string FormatValue(LeaderBoardType type, std::int64_t value) {
    // Counts and scores print as plain numbers, and so does a negative time, since the remainders
    // below would turn negative too.
    if (type != LeaderBoardType::LeaderboardTime50 || value < 0) return std::to_string(value);
    // The value is in milliseconds: 95250 gives 1 minute, 95 % 60 = 35 seconds and 250, so
    // "1:35.250". Minutes don't roll over into hours: 3725000 prints as "62:05.000".
    const std::int64_t minutes = value / 60000, seconds = value / 1000 % 60, millis = value % 1000;
    char text[40];
    std::snprintf(text, sizeof text, "%lld:%02lld.%03lld", static_cast<long long>(minutes), static_cast<long long>(seconds),
                  static_cast<long long>(millis));
    return text;
}

std::string TabOf(LeaderBoardType type, int language) {
    return InRange(type, GSCManager::LEADERBOARD_COUNT) ? std::string(BOARDS[static_cast<int>(type)].tab.For(language)) : "";
}

std::string TitleOf(LeaderBoardType type, int language) {
    return InRange(type, GSCManager::LEADERBOARD_COUNT) ? std::string(BOARDS[static_cast<int>(type)].title.For(language)) : "";
}

std::string TitleOf(AchievementType type, int language) {
    if (!InRange(type, GSCManager::ACHIEVEMENT_COUNT)) return "";
    const AchievementInfo& info = ACHIEVEMENTS[static_cast<int>(type)];
    return Fill(FAMILY_TITLES[info.family].For(language), info.number);
}

std::string DescriptionOf(AchievementType type, int language) {
    if (!InRange(type, GSCManager::ACHIEVEMENT_COUNT)) return "";
    const AchievementInfo& info = ACHIEVEMENTS[static_cast<int>(type)];
    return Fill(FAMILY_DESCRIPTIONS[info.family].For(language), info.number);
}

std::string Say(Word word, int language, std::string_view first, std::string_view second) {
    // Unlike the type values, word is not range-checked: a new Word needs its row in WORDS first.
    return Fill(WORDS[static_cast<int>(word)].For(language), first, second);
}

std::string FormatDate(std::int64_t secondsSinceEpoch) {
    const std::time_t time = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    // A time that can't be converted to a calendar date gives an empty text.
    if (!localtime_r(&time, &local)) return "";
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

}  // namespace vellomir::game_service
