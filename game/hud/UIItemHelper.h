#pragma once
// UIItemHelper: the button of a timed item (wide light, laser) with a gauge that drains as the
// item's time runs out: the off gauge while the item is off, the on gauge and a larger white icon
// while it is on.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace vellomir {

class UIItemHelper : public engine::Component {
public:
    static inline const glm::vec2 OnSize{64.0f, 64.0f};
    static inline const glm::vec2 OffSize{48.0f, 48.0f};

    // Off, with full gauges and the pictures of the atlas "StageMain" (onName for the on gauge).
    void Init(const std::string& onName, const std::string& iconName);
    // Both gauges at ratio of their full height.
    void UpdateRatio(float ratio);
    void On();
    void Off();

    engine::Ref<engine::Image> m_base;
    engine::Ref<engine::Image> m_off;
    engine::Ref<engine::Image> m_on;
    engine::Ref<engine::Image> m_icon;
    int m_offHeight = 93;
    glm::vec2 m_size{0.0f};

private:
    void SetGaugeHeight(float height);
    void SetIcon(engine::Color color, glm::vec2 size);
};

}  // namespace vellomir
