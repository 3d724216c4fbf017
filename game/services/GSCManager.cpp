/*
 * Connects the game's board and achievement types to the local games service. Initialize loads the
 * ids and makes the service; after that a report looks up its type's id, drops out when that is
 * empty, and otherwise goes to the service with a callback that logs the result. Reports gather
 * during the frame and LateUpdate commits them. The screens depend on the sign-in state that
 * Auth's callback stores.
 */
#include "game/services/GSCManager.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/services/GameServiceCatalog.h"

namespace vellomir {
namespace {

void LogResult(std::string_view prefix, bool isSuccess) {
    engine::Log::Debug(std::string(prefix) + (isSuccess ? "True" : "False"));
}

}  // namespace

void GSCManager::Initialize() {
    // Loaded first: the loops below find each id through m_ids.
    m_ids = GameServiceIds::Load();
    LocalGameService& local = m_service.emplace(engine::Runtime::Settings());
    // The service knows the boards and achievements it issued ids for.
    for (int i = 0; i < LEADERBOARD_COUNT; ++i) {
        // The index becomes the type, so the enum values must run from 0 without gaps.
        const auto type = static_cast<LeaderBoardType>(i);
        if (!IdOf(type).empty()) local.AddBoard(IdOf(type), game_service::OrderOf(type));
    }
    for (int i = 0; i < ACHIEVEMENT_COUNT; ++i)
        if (const std::string& id = IdOf(static_cast<AchievementType>(i)); !id.empty()) local.AddAchievement(id);
}

LocalGameService& GSCManager::service() {
    ENGINE_ASSERT(m_service, "GSCManager has no service yet: it is made when the manager initialises (Awake)");
    return *m_service;
}

const std::string& GSCManager::IdOf(LeaderBoardType type) const { return m_ids.Of(game_service::NameOf(type)); }

const std::string& GSCManager::IdOf(AchievementType type) const { return m_ids.Of(game_service::NameOf(type)); }

void GSCManager::Auth() {
    if (IsAuth()) return;
    service().SignIn([this](bool isSuccess) {
        // A failed sign-in leaves this false, so the next Auth tries again.
        m_isAuth = isSuccess;
        engine::Log::Debug(isSuccess ? "Success!!" : "Failerd");
    });
}

void GSCManager::ShowLeaderBoard() { Show(LocalGameService::Screen::Leaderboards, "Show LeaderBoard"); }

void GSCManager::ShowAchievement() { Show(LocalGameService::Screen::Achievements, "Show Achievement"); }

void GSCManager::Show(LocalGameService::Screen screen, std::string_view logLine) {
    if (!IsAuth()) {
        // Even if the sign-in succeeds at once, the screen opens only on the next request.
        Auth();
        return;
    }
    engine::Log::Debug(logLine);
    if (!service().Show(screen)) engine::Log::Info("Games service: no screen to show it on");
}

void GSCManager::ReportScore(LeaderBoardType type, std::int64_t score) {
    const std::string& id = IdOf(type);
    if (id.empty()) return;
    service().ReportScore(id, score, [](bool isSuccess) { LogResult("Leaderboard:", isSuccess); });
}

void GSCManager::ReportAchievement(AchievementType type) {
    const std::string& id = IdOf(type);
    if (id.empty()) return;
    // Sent as full progress; no partial steps are reported.
    service().ReportProgress(id, 100.0, [](bool isSuccess) { LogResult("Achievement:", isSuccess); });
}

void GSCManager::LateUpdate() {
    if (m_service) m_service->Commit();
}

void GSCManager::OnDestroy() {
    // Commits what was reported after the last LateUpdate.
    if (m_service) m_service->Commit();
}

}  // namespace vellomir
