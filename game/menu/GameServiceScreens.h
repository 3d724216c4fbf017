#pragma once
// GameServiceScreens: the two screens of our local games service, drawn like the game's panels
// (the menu atlas's plates): the leaderboard, one tab per board with its best entries and their
// dates, the player's best marked and the entry of the last run called new; and the achievements,
// each with its unlock date, the locked ones greyed. They live on the application object over
// every scene, and while they live they are the service's presenter (GSCManager shows them). Each
// screen leads to the other by the button at its top left.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/GSCManager.h"
#include "game/services/LocalGameService.h"

namespace vellomir {

class GameServiceScreens : public engine::Component {
public:
    static constexpr int SORTING_ORDER = 800;  // over the scenes' menus, under the tutorial
    static constexpr int ROWS = static_cast<int>(LocalGameService::KEEP);

    // Builds both screens, closed, on their own canvas under parent.
    static GameServiceScreens& Build(engine::Transform& parent);

    // Opens the screen with what the service keeps now, in the player's language.
    void Show(LocalGameService::Screen screen);
    // The leaderboard's tab.
    void ShowBoard(GSCManager::LeaderBoardType type);
    void Close();
    bool IsShown() const;
    GSCManager::LeaderBoardType board() const { return m_board; }

    // One entry of the leaderboard.
    struct BoardRow {
        engine::Ref<engine::Image> plate;
        engine::Ref<engine::Text> rank;
        engine::Ref<engine::Image> best;  // the star of the player's best
        engine::Ref<engine::Text> value;
        engine::Ref<engine::Text> date;
        engine::Ref<engine::Text> mark;  // "NEW" on the last run's entry
    };
    // One achievement.
    struct AchievementCell {
        engine::Ref<engine::Image> plate;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> title;
        engine::Ref<engine::Text> description;
        engine::Ref<engine::Text> date;
    };

    // --- Set when built ---
    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::GameObject> m_boardRoot;
    engine::Ref<engine::Text> m_boardHeading;
    engine::Ref<engine::Text> m_boardPlayer;
    std::array<engine::Ref<engine::Button>, GSCManager::LEADERBOARD_COUNT> m_tabs;
    std::array<engine::Ref<engine::Text>, GSCManager::LEADERBOARD_COUNT> m_tabLabels;
    engine::Ref<engine::Text> m_boardTitle;
    engine::Ref<engine::Text> m_boardEmpty;
    std::array<BoardRow, ROWS> m_rows;
    engine::Ref<engine::GameObject> m_achievementRoot;
    engine::Ref<engine::Text> m_achievementHeading;
    engine::Ref<engine::Text> m_achievementCount;
    std::array<AchievementCell, GSCManager::ACHIEVEMENT_COUNT> m_cells;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The panels' builders and fillers, one screen each.
    void BuildBoardScreen(engine::Transform& canvas);
    void BuildAchievementScreen(engine::Transform& canvas);
    void FillBoard();
    void FillAchievements();

    GSCManager::LeaderBoardType m_board = GSCManager::LeaderBoardType::Leaderboard;
};

}  // namespace vellomir
