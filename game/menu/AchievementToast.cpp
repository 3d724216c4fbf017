/*
 * Shows unlocked achievements in a banner, one at a time. The service's unlock listener turns an
 * id into an achievement type and pushes it on a queue; Update counts the shown one down and then
 * moves to the next. The canvas's enabled flag is the only record of whether a banner is up, so
 * Push, Update and ShowNext all work through it.
 */
#include "game/menu/AchievementToast.h"

#include "engine/core/Time.h"
#include "game/menu/GameServicePanel.h"
#include "game/services/GameServiceCatalog.h"
#include "game/services/Production.h"
#include "game/ui_kit/UiPiece.h"

namespace vellomir {
namespace {

using namespace game_service_panel;

}  // namespace

AchievementToast& AchievementToast::Build(engine::Transform& parent) {
    engine::Canvas& canvas =
        ui::Piece(parent, "AchievementToast").Canvas(SORTING_ORDER, engine::Canvas::RenderMode::ScreenSpaceCamera);
    auto& toast = canvas.gameObject().AddComponent<AchievementToast>();
    toast.m_canvas = &canvas;
    engine::Image& plate = Plate(ui::Piece(canvas.transform(), "Banner").At({0.0f, 582.0f}).Size({540.0f, 96.0f}), "gf_o");
    engine::Transform& at = plate.transform();
    ui::Piece(at, "Picture").At({-222.0f, 0.0f}).Size({68.0f, 68.0f}).Atlas({"MenuMain", "achievement"}).Image();
    toast.m_caption = &ui::Piece(at, "Caption").At({36.0f, 20.0f}).Size({420.0f, 34.0f}).Text("", 22, INK);
    toast.m_name = &ui::Piece(at, "Name").At({36.0f, -16.0f}).Size({420.0f, 40.0f}).Text("", 30, INK);
    // Hidden from the start, so that the first Push finds no banner up and shows its own at once.
    canvas.SetEnabled(false);
    return toast;
}

void AchievementToast::Start() {
    if (!GSCManager::IsValid()) return;
    engine::Ref<AchievementToast> self(this);
    // The service reports ids, so each known type's id is compared with the one received; an id
    // that matches none is ignored.
    GSCManager::I()->service().SetUnlockListener([self](const std::string& id) {
        if (!self || !GSCManager::IsValid()) return;
        for (int i = 0; i < GSCManager::ACHIEVEMENT_COUNT; ++i) {
            const auto type = static_cast<GSCManager::AchievementType>(i);
            if (GSCManager::I()->IdOf(type) == id) self->Push(type);
        }
    });
}

void AchievementToast::OnDestroy() {
    // The listener is withdrawn here so the service doesn't go on calling into a destroyed toast.
    if (GSCManager::IsValid()) GSCManager::I()->service().SetUnlockListener(nullptr);
}

void AchievementToast::Push(GSCManager::AchievementType type) {
    m_waiting.push_back(type);
    // While a banner is up the unlock only joins the queue, and Update brings it forward later.
    if (!IsShown()) ShowNext();
}

void AchievementToast::Update() {
    if (!IsShown()) return;
    m_timeLeft -= engine::Time::deltaTime();
    // Each banner gets the full SHOW_SECONDS whatever the overshoot: three unlocks at once take
    // about 6.6 seconds.
    if (m_timeLeft <= 0.0f) ShowNext();
}

void AchievementToast::ShowNext() {
    if (m_waiting.empty()) {
        m_canvas->SetEnabled(false);
        return;
    }
    const int language = Production::Language();
    m_caption->SetText(game_service::Say(game_service::Word::AchievementUnlocked, language));
    // The name is read from the front before the pop removes it.
    m_name->SetText(game_service::TitleOf(m_waiting.front(), language));
    m_waiting.pop_front();
    m_timeLeft = SHOW_SECONDS;
    m_canvas->SetEnabled(true);
}

}  // namespace vellomir
