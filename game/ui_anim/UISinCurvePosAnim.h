#pragma once
// UISinCurvePosAnim: its object swings from m_startPos to m_endPos (in its parent, z = 0) and back
// once per m_totalTime seconds, easing at both ends.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace vellomir {

class UISinCurvePosAnim : public engine::Component {
public:
    glm::vec2 m_startPos{0.0f};
    glm::vec2 m_endPos{0.0f};
    float m_totalTime = 1.0f;
    float m_animTime = 0.0f;

protected:
    void Update() override;
};

}  // namespace vellomir
