#include "game/hud/StageHudBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/hud/StageHudBuild.h"
#include "game/ui_kit/UiPiece.h"

namespace vellomir {

StageUIManager& BuildStageHud(engine::Transform* parent, const StageHudButtons& buttons) {
    // An expanding canvas (the kit's), laid out at once so the parts are built in the screen's shape.
    engine::Canvas& canvas = ui::Piece(parent, "StageUI").Canvas(10);
    canvas.UpdateLayout();
    engine::GameObject& root = canvas.gameObject();
    auto& hud = root.AddComponent<StageUIManager>();
    StageHudParts parts;
    parts.m_uiCanvas = &engine::EnsureRectTransform(root);

    engine::Transform& layout = root.transform();
    engine::RectTransform& bottom = ui::Piece(layout, "Bottom").Fill().Rect();
    parts.m_bottomRoot = &bottom;
    stage_hud::BuildBoard(parts, bottom.transform());
    stage_hud::BuildFrame(parts, layout);
    parts.m_damageTextRoot = &ui::Piece(layout, "DamageTextRoot").Fill().Rect();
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
