/*
 * Holds a count, a time left and a switch for the wide light and the laser, and keeps the player's
 * light and the HUD in step with them. The push methods flip a switch, and the light's frame
 * update calls UpdateItem, which drains the time and switches a spent item off. The HUD may be
 * absent, but the light manager must exist once an item can be switched.
 */
#include "game/light/StageItemManager.h"

#include "engine/core/Time.h"
#include "game/app/InputManager.h"
#include "game/hud/StageUIManager.h"
#include "game/light/StageLightManager.h"
#include "game/run/RunLevels.h"
#include "game/run/RunReports.h"

namespace vellomir {

void StageItemManager::Init() {
    m_isWideOnOff = m_isLaserOnOff = false;
    m_wideEnableTime = RunLevels::LightSizeTime();
    m_wideItemCount = RunLevels::LightItemNum();
    m_laserEnableTime = RunLevels::LaserTime();
    m_laserItemCount = RunLevels::LaserItemNum();
    if (StageUIManager* hud = StageUIManager::I()) {
        hud->InitWideItem();
        hud->InitLaserItem();
    }
}

void StageItemManager::UpdateItem() {
    UpdateItem(m_wideItemCount, m_wideEnableTime, m_isWideOnOff, true);
    UpdateItem(m_laserItemCount, m_laserEnableTime, m_isLaserOnOff, false);
}

// One body for both items: the references pick the item's own state, and isWide picks the matching
// calls on the light and the HUD.
void StageItemManager::UpdateItem(int& count, float& enableTime, bool& isOnOff, bool isWide) {
    if (count <= 0 || enableTime <= 0.0f || !isOnOff) return;
    // The item's time runs only while the light is shown.
    enableTime -= InputManager::I()->IsTouch() ? engine::Time::deltaTime() : 0.0f;
    StageUIManager* hud = StageUIManager::I();
    if (enableTime > 0.0f) {
        // The gauge is the share of the full time: 7.5 s left of 10 s shows 0.75.
        float full = isWide ? RunLevels::LightSizeTime() : RunLevels::LaserTime();
        if (hud) isWide ? hud->UpdateWideItem(enableTime / full) : hud->UpdateLaserItem(enableTime / full);
        return;
    }
    // Reached once per spent item: the time is set to exactly 0, and the guard at the top then
    // turns every later frame away until Init refills it.
    enableTime = 0.0f;
    count -= 1;
    StageLightManager* light = StageLightManager::I();
    if (isWide) light->ResetWideItem();
    else light->ResetLaserItem();
    if (hud) isWide ? hud->UpdateWideItem(0.0f) : hud->UpdateLaserItem(0.0f);
    isOnOff = false;
    if (hud) isWide ? hud->OffWideItem() : hud->OffLaserItem();
}

void StageItemManager::OnPushWideItem() {
    if (!RunLevels::HasWideItem() || !RunReports::I()->run().isPlay() || m_wideItemCount <= 0) return;
    // Switching off leaves the time untouched, so the item resumes with what was left when it is
    // switched on again.
    m_isWideOnOff = !m_isWideOnOff;
    StageUIManager* hud = StageUIManager::I();
    if (m_isWideOnOff) {
        StageLightManager::I()->SetWideItem();
        if (hud) hud->OnWideItem();
    } else {
        StageLightManager::I()->ResetWideItem();
        if (hud) hud->OffWideItem();
    }
}

// Also called by the light's double tap, so the checks for ownership, play and count have to stand
// here and not only at the button.
void StageItemManager::OnPushLasetItem() {
    if (!RunLevels::HasLaserItem() || !RunReports::I()->run().isPlay() || m_laserItemCount <= 0) return;
    m_isLaserOnOff = !m_isLaserOnOff;
    StageUIManager* hud = StageUIManager::I();
    if (m_isLaserOnOff) {
        StageLightManager::I()->SetLaserItem();
        if (hud) hud->OnLaserItem();
    } else {
        StageLightManager::I()->ResetLaserItem();
        if (hud) hud->OffLaserItem();
    }
}

}  // namespace vellomir
