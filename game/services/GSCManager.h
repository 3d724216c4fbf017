#pragma once
// GSCManager: the games service (leaderboards and achievements) as the game uses it: sign-in, its
// two screens, and reports by the game's own type values. The service is our local one
// (LocalGameService); its ids are configuration (GameServiceIds). A report's result only writes a
// debug line; nothing in play waits for it.
#include <cstdint>
#include <optional>

#include "game/base/Singleton.h"
#include "game/services/GameServiceIds.h"
#include "game/services/LocalGameService.h"

namespace vellomir {

class GSCManager : public Singleton<GSCManager> {
public:
    enum class LeaderBoardType {
        Leaderboard = 0,        // score
        LeaderboardTime50 = 1,  // time to pass stage 50
        LeaderboardCombo = 2,
        LeaderboardBonus = 3,
        LeaderboardKill = 4,
    };
    static constexpr int LEADERBOARD_COUNT = 5;

    enum class AchievementType {
        Welcome = 0,
        Stage12Clear = 1,
        Stage25Clear = 2,
        Stage38Clear = 3,
        Stage50Clear = 4,
        Stage100Clear = 5,
        Stage150Clear = 6,
        Stage200Clear = 7,
        Stage250Clear = 8,
        Combo50 = 9,
        Combo100 = 10,
        Combo200 = 11,
        Combo300 = 12,
        PowerItemLv10 = 13,
        PowerItemLv20 = 14,
        PowerItemLv30 = 15,
        PowerItemLv50 = 16,
        PowerItemLv100 = 17,
        PowerItemLv200 = 18,
        LightItemOpen = 19,
        LaserItemOpen = 20,
    };
    static constexpr int ACHIEVEMENT_COUNT = 21;

    // Signs the local user in unless already signed in; logs "Success!!" or "Failerd".
    void Auth();
    bool IsAuth() const { return m_isAuth; }
    // The leaderboard screen ("Show LeaderBoard"); not signed in: signs in and shows nothing.
    void ShowLeaderBoard();
    // The achievement screen ("Show Achievement"); not signed in: signs in and shows nothing.
    void ShowAchievement();
    // Reports the score to the board; skipped for a type out of range or without an id.
    // Logs "Leaderboard:True" or "Leaderboard:False" when the service has answered.
    void ReportScore(LeaderBoardType type, std::int64_t score);
    // Reports the achievement complete; skipped like a score. Logs "Achievement:True" or "...False".
    void ReportAchievement(AchievementType type);

    // The configured id of a board or an achievement (empty when none).
    const std::string& IdOf(LeaderBoardType type) const;
    const std::string& IdOf(AchievementType type) const;
    // The local service (made when the manager initialises).
    LocalGameService& service();

protected:
    void Initialize() override;
    // The frame's reports reach the disk together.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Signs in when not signed in yet; else logs the line and shows the service's screen.
    void Show(LocalGameService::Screen screen, std::string_view logLine);

    GameServiceIds m_ids;
    std::optional<LocalGameService> m_service;
    bool m_isAuth = false;
};

}  // namespace vellomir
