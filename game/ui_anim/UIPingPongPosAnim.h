#pragma once
// UIPingPongPosAnim: its object moves from m_startPos to m_endPos (in its parent) over m_totalTime
// seconds and back over the next. Without m_isLoop it stops for good where the frame that passes
// the round trip left it, until Restart().
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace vellomir {

class UIPingPongPosAnim : public engine::Component {
public:
    // Back to the start of the round trip (and moving again after a stop).
    void Restart() { m_animTime = 0.0f; }

    float m_totalTime = 1.0f;
    glm::vec3 m_startPos{0.0f};
    glm::vec3 m_endPos{0.0f};
    bool m_isLoop = true;
    float m_animTime = 0.0f;

protected:
    void Start() override { Restart(); }
    void Update() override;
};

}  // namespace vellomir
