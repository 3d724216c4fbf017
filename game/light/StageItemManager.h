#pragma once
// StageItemManager: the two timed items of a run, the wide light and the laser. An owned item can be
// switched on and off (its HUD button, the laser also by a double tap); its time runs down only while
// the light is shown, and when it is spent the item is gone for the rest of the run. The HUD's item
// buttons show the switches and drain their gauges with the time left.
#include "game/base/Singleton.h"

namespace vellomir {

class StageItemManager : public Singleton<StageItemManager> {
public:
    int laserItemCount() const { return m_laserItemCount; }
    int wideItemCount() const { return m_wideItemCount; }
    bool IsWideOnOff() const { return m_isWideOnOff; }
    bool IsLaserOnOff() const { return m_isLaserOnOff; }
    float wideEnableTime() const { return m_wideEnableTime; }
    float laserEnableTime() const { return m_laserEnableTime; }

    // Full counts and times, both off (at set-up and before every run).
    void Init();
    // Runs the switched-on items' time with the touching time of this frame (from the light's update).
    void UpdateItem();
    void OnPushWideItem();
    void OnPushLasetItem();

private:
    void UpdateItem(int& count, float& enableTime, bool& isOnOff, bool isWide);

    int m_wideItemCount = 0;
    int m_laserItemCount = 0;
    float m_wideEnableTime = 0.0f;
    float m_laserEnableTime = 0.0f;
    bool m_isWideOnOff = false;
    bool m_isLaserOnOff = false;
};

}  // namespace vellomir
