#include "game/hud/StageHudBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/base/AppLayer.h"
#include "game/hud/HudLayout.h"
#include "game/hud/HudParts.h"
#include "game/hud/StageHudBuild.h"

namespace vellomir {

StageUIManager& BuildStageHud(engine::Transform* parent, const StageHudButtons& buttons) {
    engine::GameObject& root = engine::GameObject::Create("StageUI", parent);
    root.SetLayer(AppLayerIndex(AppLayer::UI));
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
    canvas.SetReferenceResolution({720.0f, 1280.0f});
    // The fit InitFrame will choose, so the parts are laid out in the right canvas from the start.
    canvas.SetMatchWidthOrHeight(hud_layout::AspectFactor(glm::vec2(engine::Input::screenSize())) >= 1.0f ? 1.0f : 0.0f);
    canvas.SetSortingOrder(10);
    canvas.UpdateLayout();
    auto& hud = root.AddComponent<StageUIManager>();
    StageHudParts parts;
    parts.m_uiCanvas = &engine::EnsureRectTransform(root);

    engine::Transform& layout = root.transform();
    engine::RectTransform& bottom = hud_parts::MakeFill(layout, "Bottom");
    parts.m_bottomRoot = &bottom;
    stage_hud::BuildBoard(parts, bottom.transform());
    stage_hud::BuildFrame(parts, layout);
    parts.m_damageTextRoot = &hud_parts::MakeFill(layout, "DamageTextRoot");
    stage_hud::BuildBottom(parts, bottom.transform(), buttons);
    stage_hud::BuildTop(parts, layout, buttons);
    stage_hud::BuildEffects(parts, layout);
    // The score pop-ups fly into the score under the top bar (and under the bonus banner), so they
    // never cover the HUD's own figures.
    if (parts.m_enemyScoreRoot && parts.m_topRoot)
        parts.m_enemyScoreRoot->transform().SetSiblingIndex(parts.m_topRoot->transform().GetSiblingIndex());
    stage_hud::BuildScreens(parts, layout, buttons);
    hud.SetParts(parts);
    return hud;
}

}  // namespace vellomir
