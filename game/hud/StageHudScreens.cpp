#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RawImage.h"
#include "game/hud/HudParts.h"
#include "game/hud/StageHudBuild.h"

namespace vellomir::stage_hud {

using namespace hud_parts;

namespace {

engine::Button& MakePanelButton(engine::Transform& parent, const char* name, glm::vec2 position, const char* label,
                                std::function<void()> onClick) {
    engine::Button& button = MakeButton(parent, name, position, {360.0f, 110.0f}, "gf_pu", std::move(onClick));
    MakeText(button.transform(), "Label", {}, {360.0f, 110.0f}, 44, label);
    return button;
}

void BuildPauseMenu(StageHudParts& parts, engine::Transform& canvas, const StageHudButtons& buttons) {
    engine::Image& panel = MakeFillImage(canvas, "PauseMenu", {}, {0.04f, 0.04f, 0.1f, 0.85f});
    panel.SetRaycastTarget(true);  // play underneath takes no touches
    MakePanelButton(panel.transform(), "Continue", {0.0f, 100.0f}, "CONTINUE", buttons.onPauseClose);
    MakePanelButton(panel.transform(), "GiveUp", {0.0f, -80.0f}, "GIVE UP", buttons.onPauseGiveUp);
    parts.m_pauseMenu = &panel.gameObject();
}

void BuildResult(StageHudParts& parts, engine::Transform& canvas) {
    parts.m_resultBack = &MakeFillImage(canvas, "ResultBack", {}, {0.04f, 0.04f, 0.1f, 1.0f});
    engine::RectTransform& result = MakeRect(canvas, "Result", {0.0f, 200.0f}, {600.0f, 400.0f});
    parts.m_resultHelper = &result.gameObject();
    parts.m_resultText = &MakeText(result.transform(), "ResultText", {}, {600.0f, 400.0f}, 44, "");
    parts.m_goldText = &MakeText(canvas, "Gold", {0.0f, -60.0f}, {400.0f, 60.0f}, 44, "0 G", GOLD);
    parts.m_presentButton = &MakeImage(canvas, "PresentButton", {210.0f, -360.0f}, {120.0f, 120.0f}, "present").gameObject();
    parts.m_movieButtonHelper = &MakeImage(canvas, "MovieButton", {0.0f, -360.0f}, {300.0f, 120.0f}, "panel_dark").gameObject();
}

void BuildEndEffect(StageHudParts& parts, engine::Transform& canvas) {
    engine::RectTransform& rect = MakeFill(canvas, "EndEffect");
    auto& effect = rect.gameObject().AddComponent<engine::RawImage>();
    effect.SetTexture(engine::Resources::Load<engine::Texture>("Textures/Effect/EndEffect"));
    effect.SetRaycastTarget(false);
    parts.m_endEffect = &effect;
}

}  // namespace

void BuildScreens(StageHudParts& parts, engine::Transform& canvas, const StageHudButtons& buttons) {
    engine::Button& start = MakeButton(canvas, "StartButton", {0.0f, -320.0f}, {360.0f, 128.0f}, "start", buttons.onStart);
    parts.m_startButton = &start;
    BuildResult(parts, canvas);
    BuildEndEffect(parts, canvas);
    BuildPauseMenu(parts, canvas, buttons);
}

}  // namespace vellomir::stage_hud
