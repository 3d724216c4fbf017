#pragma once
// UIBattery: the remaining time as a bar with its percentage, coloured green from half time,
// through yellow at 0.3 to red at 0.1. Alphas are never touched here, so the low-time blinker can
// animate them. In rainbow mode the text and bar copy the frame's colour after every frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/UIBar.h"
#include "game/ui_anim/RatioColor.h"

namespace vellomir {

class UIBattery : public engine::Component {
public:
    static constexpr float GREEN_END_RATIO = RatioColors::GREEN_END_RATIO;
    static constexpr float YELLOW_END_RATIO = RatioColors::YELLOW_END_RATIO;
    static constexpr float RED_END_RATIO = RatioColors::RED_END_RATIO;

    void SetRatio(float ratio);
    void SetRatioBarOnly(float ratio);
    void StartRainbow() { m_isRainbow = true; }
    void EndRainbow() { m_isRainbow = false; }

    engine::Ref<UIBar> m_bar;
    engine::Ref<engine::Image> m_barImage;
    engine::Ref<engine::Image> m_frameImage;
    engine::Ref<engine::Text> m_text;
    engine::Color m_green{0.372549f, 0.7921569f, 0.372549f, 1.0f};
    engine::Color m_yellow{1.0f, 0.7921569f, 0.372549f, 1.0f};
    engine::Color m_red{1.0f, 0.2509804f, 0.0f, 1.0f};
    bool m_isRainbow = false;

protected:
    void LateUpdate() override;
};

}  // namespace vellomir
