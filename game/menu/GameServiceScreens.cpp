/*
 * Opens and closes the leaderboard and the achievements as two roots on one canvas. Build makes
 * both and closes them; Start registers a presenter with the service, through which a request for
 * a screen reaches Show, and OnDestroy takes it away. Show fills the chosen screen before it
 * becomes visible, and m_board remembers the tab between openings.
 */
#include "game/menu/GameServiceScreens.h"

#include "game/menu/AchievementToast.h"
#include "game/ui_kit/UiPiece.h"

namespace vellomir {

GameServiceScreens& GameServiceScreens::Build(engine::Transform& parent) {
    engine::Canvas& canvas = ui::Piece(parent, "GameService").Canvas(SORTING_ORDER, engine::Canvas::RenderMode::ScreenSpaceCamera);
    auto& screens = canvas.gameObject().AddComponent<GameServiceScreens>();
    screens.m_canvas = &canvas;
    screens.BuildBoardScreen(canvas.transform());
    screens.BuildAchievementScreen(canvas.transform());
    // Needs both screens built, as it switches off both roots.
    screens.Close();
    AchievementToast::Build(parent);
    return screens;
}

void GameServiceScreens::Start() {
    if (!GSCManager::IsValid()) return;
    engine::Ref<GameServiceScreens> self(this);
    // The Ref makes a late request do nothing once the screens are gone.
    GSCManager::I()->service().SetPresenter([self](LocalGameService::Screen screen) {
        if (self) self->Show(screen);
    });
}

void GameServiceScreens::OnDestroy() {
    if (GSCManager::IsValid()) GSCManager::I()->service().SetPresenter(nullptr);
}

void GameServiceScreens::Show(LocalGameService::Screen screen) {
    const bool isBoard = screen == LocalGameService::Screen::Leaderboards;
    if (isBoard) ShowBoard(m_board);
    else FillAchievements();
    m_boardRoot->SetActive(isBoard);
    m_achievementRoot->SetActive(!isBoard);
    m_canvas->SetEnabled(true);
}

void GameServiceScreens::ShowBoard(GSCManager::LeaderBoardType type) {
    m_board = type;
    FillBoard();
}

void GameServiceScreens::Close() {
    m_canvas->SetEnabled(false);
    m_boardRoot->SetActive(false);
    m_achievementRoot->SetActive(false);
}

bool GameServiceScreens::IsShown() const { return m_canvas && m_canvas->enabled(); }

}  // namespace vellomir
