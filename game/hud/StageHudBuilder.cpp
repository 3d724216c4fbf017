#include "game/hud/StageHudBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/app/AppLayer.h"
#include "game/stage/StageManager.h"

namespace vellomir {
namespace {

using engine::GameObject;
using engine::RectTransform;

constexpr engine::Color PANEL_DARK{0.04f, 0.04f, 0.1f, 0.85f};
constexpr engine::Color BUTTON_WARM{1.0f, 0.945f, 0.784f, 1.0f};  // the light's warm tone
constexpr engine::Color INK{0.1f, 0.07f, 0.19f, 1.0f};
constexpr engine::Color GOLD{1.0f, 0.76f, 0.1f, 1.0f};

RectTransform& MakeRect(engine::Transform& parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
    GameObject& object = GameObject::Create(name, &parent);
    object.SetLayer(AppLayerIndex(AppLayer::UI));
    RectTransform& rect = engine::EnsureRectTransform(object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::Text& MakeText(engine::Transform& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                       int fontSize, std::string value, engine::Color color = engine::colors::WHITE) {
    RectTransform& rect = MakeRect(parent, name, position, size);
    auto& text = rect.gameObject().AddComponent<engine::Text>();
    text.SetText(std::move(value));
    text.SetFontSize(fontSize);
    text.SetAlignment(engine::Text::Alignment::MiddleCenter);
    text.SetColor(color);
    text.SetRaycastTarget(false);
    return text;
}

engine::Image& MakeImage(engine::Transform& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                         engine::Color color, bool takesTouches = false) {
    RectTransform& rect = MakeRect(parent, name, position, size);
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(takesTouches);
    return image;
}

// A plate with a label that calls onClick when tapped.
engine::Button& MakeButton(engine::Transform& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                           const std::string& label, std::function<void()> onClick) {
    engine::Image& plate = MakeImage(parent, name, position, size, BUTTON_WARM, true);
    MakeText(plate.transform(), "Label", {0.0f, 0.0f}, size, static_cast<int>(size.y * 0.4f), label, INK);
    auto& button = plate.gameObject().AddComponent<engine::Button>();
    button.onClick().AddListener(std::move(onClick));
    return button;
}

// Each press reaches the stage controller of the moment (none: the press does nothing).
template <void (StageManager::*Handler)()>
std::function<void()> OnStage() {
    return [] {
        if (StageManager* stage = StageManager::I()) (stage->*Handler)();
    };
}

void BuildTop(StageUIManager& hud, engine::Transform& canvas) {
    RectTransform& top = MakeRect(canvas, "Top", {0.0f, 640.0f}, {720.0f, 0.0f});
    hud.m_topRoot = &top;
    hud.m_scoreText = &MakeText(top.transform(), "Score", {0.0f, -50.0f}, {400.0f, 60.0f}, 48, "0");
    hud.m_bonusScoreText = &MakeText(top.transform(), "BonusScore", {0.0f, -105.0f}, {400.0f, 44.0f}, 34, "0", GOLD);
    hud.m_bonusText = &MakeText(top.transform(), "BonusLabel", {0.0f, -105.0f}, {400.0f, 44.0f}, 30, "BONUS", GOLD)
                           .gameObject();
    hud.m_enemyNumber = &MakeText(top.transform(), "Kills", {-250.0f, -50.0f}, {160.0f, 48.0f}, 36, "0");
    hud.m_timeText = &MakeText(top.transform(), "Time", {250.0f, -105.0f}, {160.0f, 44.0f}, 34, "100%");
    hud.m_pauseButton = &MakeButton(top.transform(), "PauseButton", {300.0f, -50.0f}, {88.0f, 88.0f}, "II",
                                    OnStage<&StageManager::OnPushPause>());
}

void BuildStageView(StageUIManager& hud, engine::Transform& canvas) {
    RectTransform& frame = MakeRect(canvas, "Frame", {0.0f, 560.0f}, {720.0f, StageUIManager::FRAME_SIZE});
    frame.SetPivot({0.5f, 1.0f});
    hud.m_frame = &frame;
    RectTransform& damageTexts = MakeRect(canvas, "DamageTextRoot", {0.0f, 0.0f}, {720.0f, 1280.0f});
    hud.m_damageTextRoot = &damageTexts;
    hud.m_targetRoot = &MakeText(canvas, "Target", {0.0f, 120.0f}, {300.0f, 40.0f}, 28, "LOCK ON", GOLD).gameObject();
    RectTransform& combo = MakeRect(canvas, "Combo", {0.0f, 0.0f}, {240.0f, 60.0f});
    hud.m_comboRoot = &combo.gameObject();
    hud.m_comboText = &MakeText(combo.transform(), "ComboText", {0.0f, 0.0f}, {240.0f, 60.0f}, 40, "0", GOLD);
}

void BuildBottom(StageUIManager& hud, engine::Transform& canvas) {
    RectTransform& bottom = MakeRect(canvas, "Bottom", {0.0f, -320.0f}, {720.0f, 640.0f});
    hud.m_bottomRoot = &bottom;
    MakeImage(bottom.transform(), "BonusBase", {0.0f, 260.0f}, {StageUIManager::BONUS_GAUGE_WIDTH, 24.0f},
              {0.2f, 0.18f, 0.3f, 1.0f});
    engine::Image& gauge = MakeImage(bottom.transform(), "BonusGauge", {-StageUIManager::BONUS_GAUGE_WIDTH * 0.5f, 260.0f},
                                     {0.0f, 24.0f}, {1.0f, 0.7529412f, 0.0f, 1.0f});
    gauge.rectTransform().SetPivot({0.0f, 0.5f});
    hud.m_bonusGauge = &gauge;
    hud.m_returnToPlay =
        &MakeText(bottom.transform(), "ReturnToPlay", {0.0f, 0.0f}, {600.0f, 60.0f}, 40, "TOUCH TO PLAY").gameObject();
    hud.m_touch = &MakeText(bottom.transform(), "Touch", {0.0f, 60.0f}, {600.0f, 60.0f}, 40, "TOUCH!").gameObject();
    hud.m_wideItem = &MakeImage(bottom.transform(), "WideItem", {-280.0f, 200.0f}, {90.0f, 90.0f}, GOLD).gameObject();
    hud.m_laserItem =
        &MakeImage(bottom.transform(), "LaserItem", {-180.0f, 200.0f}, {90.0f, 90.0f}, {1.0f, 0.27f, 0.5f, 1.0f})
             .gameObject();
    hud.m_startButton = &MakeButton(canvas, "StartButton", {0.0f, -320.0f}, {360.0f, 140.0f}, "START",
                                    OnStage<&StageManager::OnPushStart>());
}

void BuildPauseMenu(StageUIManager& hud, engine::Transform& canvas) {
    engine::Image& panel = MakeImage(canvas, "PauseMenu", {0.0f, 0.0f}, {720.0f, 1280.0f}, PANEL_DARK, true);
    hud.m_pauseMenu = &panel.gameObject();
    MakeButton(panel.transform(), "Continue", {0.0f, 100.0f}, {360.0f, 120.0f}, "CONTINUE",
               OnStage<&StageManager::OnPushPauseClose>());
    MakeButton(panel.transform(), "GiveUp", {0.0f, -100.0f}, {360.0f, 120.0f}, "GIVE UP",
               OnStage<&StageManager::OnPushPauseGiveUp>());
}

void BuildResult(StageUIManager& hud, engine::Transform& canvas) {
    hud.m_resultBack = &MakeImage(canvas, "ResultBack", {0.0f, 0.0f}, {720.0f, 1280.0f}, {0.04f, 0.04f, 0.1f, 1.0f});
    RectTransform& result = MakeRect(canvas, "Result", {0.0f, 200.0f}, {600.0f, 400.0f});
    hud.m_resultRoot = &result.gameObject();
    hud.m_resultText = &MakeText(result.transform(), "ResultText", {0.0f, 0.0f}, {600.0f, 400.0f}, 44, "");
    hud.m_goldText = &MakeText(canvas, "Gold", {0.0f, -60.0f}, {400.0f, 60.0f}, 44, "0 G", GOLD);
    hud.m_presentButton = &MakeImage(canvas, "PresentButton", {210.0f, -360.0f}, {120.0f, 120.0f}, GOLD).gameObject();
    hud.m_movieButton = &MakeImage(canvas, "MovieButton", {0.0f, -360.0f}, {300.0f, 120.0f}, GOLD).gameObject();
}

void BuildEndEffect(StageUIManager& hud, engine::Transform& canvas) {
    RectTransform& rect = MakeRect(canvas, "EndEffect", {0.0f, 0.0f}, {720.0f, 1280.0f});
    auto& effect = rect.gameObject().AddComponent<engine::RawImage>();
    effect.SetTexture(engine::Resources::Load<engine::Texture>("Textures/Effect/EndEffect"));
    effect.SetRaycastTarget(false);
    hud.m_endEffect = &effect;
}

}  // namespace

StageUIManager& BuildStageHud(engine::Transform* parent) {
    GameObject& root = GameObject::Create("StageUI", parent);
    root.SetLayer(AppLayerIndex(AppLayer::UI));
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
    canvas.SetReferenceResolution({720.0f, 1280.0f});
    canvas.SetMatchWidthOrHeight(1.0f);
    canvas.SetSortingOrder(10);
    auto& hud = root.AddComponent<StageUIManager>();
    hud.m_uiCanvas = &engine::EnsureRectTransform(root);

    engine::Transform& layout = root.transform();
    BuildStageView(hud, layout);
    BuildTop(hud, layout);
    BuildBottom(hud, layout);
    BuildResult(hud, layout);
    BuildEndEffect(hud, layout);
    BuildPauseMenu(hud, layout);
    return hud;
}

}  // namespace vellomir
