#pragma once
// UIBar: a bar whose width follows a ratio of the width it had on its first frame (a full bar).
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace vellomir {

class UIBar : public engine::Component {
public:
    // warning: before the first frame the full width is still 0.
    void SetRatio(float ratio);

    engine::Ref<engine::RectTransform> m_bar;  // none: SetRatio does nothing
    float m_defaultWidth = 0.0f;
    glm::vec2 m_size{0.0f};

protected:
    void Start() override;
};

}  // namespace vellomir
