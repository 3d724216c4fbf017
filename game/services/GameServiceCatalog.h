#pragma once
// GameServiceCatalog: what the games service's boards and achievements are, for the service and
// its screens: each type value's name (the key of its id), a board's order and number format, and
// the texts the screens show, in the four display languages.
#include <string>
#include <string_view>

#include "game/services/GSCManager.h"
#include "game/services/LocalGameService.h"

namespace vellomir::game_service {

using LeaderBoardType = GSCManager::LeaderBoardType;
using AchievementType = GSCManager::AchievementType;

// The type value's name ("LeaderboardTime50", "Stage12Clear"); empty for a value out of range.
std::string_view NameOf(LeaderBoardType type);
std::string_view NameOf(AchievementType type);

LocalGameService::Order OrderOf(LeaderBoardType type);
// A board's value as the screen shows it: times as minutes, seconds and milliseconds ("1:35.250").
std::string FormatValue(LeaderBoardType type, std::int64_t value);
// The board's tab label and its full title.
std::string TabOf(LeaderBoardType type, int language);
std::string TitleOf(LeaderBoardType type, int language);
// The achievement's name and what it asks for.
std::string TitleOf(AchievementType type, int language);
std::string DescriptionOf(AchievementType type, int language);

// The screens' own words.
enum class Word { Leaderboards, Achievements, Player, NoEntries, NoTime50, New, Locked, Unlocked, AchievementUnlocked };
// The word's text; "{0}" and "{1}" stand for the arguments given.
std::string Say(Word word, int language, std::string_view first = {}, std::string_view second = {});
// A date as the player's clock shows it ("2026-12-24 18:13").
std::string FormatDate(std::int64_t secondsSinceEpoch);

}  // namespace vellomir::game_service
