#pragma once
// InputManager: the first finger, read once per frame before any other game code (its execution
// order is the lowest). Positions are screen pixels with y from the TOP; further fingers are ignored.
#include <cstdint>

#include <glm/glm.hpp>

#include "game/base/Singleton.h"

namespace vellomir {

class InputManager : public Singleton<InputManager> {
public:
    static constexpr int EXECUTION_ORDER = -1000;

    // The platform's touch phases; a touch the system cancelled reads 4, none of these names.
    enum class TouchInfo : std::int32_t {
        None = -1,
        TouchStart = 0,
        TouchingMove = 1,
        TouchingStay = 2,
        TouchEnd = 3,
    };

    glm::vec3 TouchPosition() const { return m_TouchPosition; }
    // The movement since the previous frame; zero with no finger and in the frame it lands.
    glm::vec3 TouchDiff() const { return m_TouchPosition - m_OldTouchPosition; }
    TouchInfo Info() const { return m_TouchInfo; }
    // Down and past its landing frame.
    bool IsTouch() const { return m_TouchInfo == TouchInfo::TouchingMove || m_TouchInfo == TouchInfo::TouchingStay; }
    bool IsTouchEnd() const { return m_TouchInfo == TouchInfo::TouchEnd; }

protected:
    void Update() override;

private:
    glm::vec3 m_TouchPosition{0.0f};
    glm::vec3 m_OldTouchPosition{0.0f};
    TouchInfo m_TouchInfo = TouchInfo::None;
};

}  // namespace vellomir
