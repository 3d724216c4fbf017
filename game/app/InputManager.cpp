/*
 * Samples the first touch and keeps the last position, from which TouchDiff() is formed.
 */
#include "game/app/InputManager.h"

#include "engine/input/Input.h"

namespace vellomir {

void InputManager::Update() {
    m_OldTouchPosition = m_TouchPosition;
    if (engine::Input::touchCount() == 0) {
        m_TouchInfo = TouchInfo::None;
        m_TouchPosition = glm::vec3(0.0f);
    } else {
        const engine::Touch& touch = engine::Input::GetTouch(0);
        m_TouchInfo = static_cast<TouchInfo>(touch.phase);
        float screenHeight = static_cast<float>(engine::Input::screenSize().y);
        // Flips y: on a screen 1280 high, 1000 becomes 280.
        m_TouchPosition = glm::vec3(touch.position.x, screenHeight - touch.position.y, 0.0f);
    }
    if (m_TouchInfo == TouchInfo::None) m_OldTouchPosition = glm::vec3(0.0f);
    // Without this, the landing frame would report a jump from zero.
    if (m_TouchInfo == TouchInfo::TouchStart) m_OldTouchPosition = m_TouchPosition;
}

}  // namespace vellomir
