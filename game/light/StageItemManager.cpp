#include "game/light/StageItemManager.h"

#include "engine/core/Time.h"
#include "game/app/InputManager.h"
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
}

void StageItemManager::UpdateItem() {
    UpdateItem(m_wideItemCount, m_wideEnableTime, m_isWideOnOff, true);
    UpdateItem(m_laserItemCount, m_laserEnableTime, m_isLaserOnOff, false);
}

void StageItemManager::UpdateItem(int& count, float& enableTime, bool& isOnOff, bool isWide) {
    if (count <= 0 || enableTime <= 0.0f || !isOnOff) return;
    // The item's time runs only while the light is shown.
    enableTime -= InputManager::I()->IsTouch() ? engine::Time::deltaTime() : 0.0f;
    if (enableTime > 0.0f) return;
    enableTime = 0.0f;
    count -= 1;
    StageLightManager* light = StageLightManager::I();
    if (isWide) light->ResetWideItem();
    else light->ResetLaserItem();
    isOnOff = false;
}

void StageItemManager::OnPushWideItem() {
    if (!RunLevels::HasWideItem() || !RunReports::I()->run().isPlay() || m_wideItemCount <= 0) return;
    m_isWideOnOff = !m_isWideOnOff;
    if (m_isWideOnOff) StageLightManager::I()->SetWideItem();
    else StageLightManager::I()->ResetWideItem();
}

void StageItemManager::OnPushLasetItem() {
    if (!RunLevels::HasLaserItem() || !RunReports::I()->run().isPlay() || m_laserItemCount <= 0) return;
    m_isLaserOnOff = !m_isLaserOnOff;
    if (m_isLaserOnOff) StageLightManager::I()->SetLaserItem();
    else StageLightManager::I()->ResetLaserItem();
}

}  // namespace vellomir
