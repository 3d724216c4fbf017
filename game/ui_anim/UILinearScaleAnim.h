#pragma once
// UILinearScaleAnim: its object's uniform scale runs from m_startScale to m_endScale over
// m_totalTime seconds, then starts again.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace vellomir {

class UILinearScaleAnim : public engine::Component {
public:
    float m_totalTime = 1.0f;
    float m_startScale = 1.0f;
    float m_endScale = 1.0f;
    float m_animTime = 0.0f;
    glm::vec3 m_scale{1.0f};

protected:
    void Update() override;
};

}  // namespace vellomir
