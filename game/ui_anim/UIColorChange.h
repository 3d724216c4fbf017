#pragma once
// UIColorChange: tints its image by a remaining-time ratio: white from 0.5 up, through yellow at 0.3
// to red-orange at 0.1 and below. The image keeps its own alpha (blinkers may animate it).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/ui_anim/RatioColor.h"

namespace vellomir {

class UIColorChange : public engine::Component {
public:
    static constexpr float GREEN_END_RATIO = RatioColors::GREEN_END_RATIO;
    static constexpr float YELLOW_END_RATIO = RatioColors::YELLOW_END_RATIO;
    static constexpr float RED_END_RATIO = RatioColors::RED_END_RATIO;

    void SetRatio(float ratio);

    engine::Ref<engine::Image> m_image;
    engine::Color m_green{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color m_yellow{1.0f, 1.0f, 0.0f, 1.0f};
    engine::Color m_red{1.0f, 0.2509804f, 0.0f, 1.0f};
};

}  // namespace vellomir
