/*
 * Moves an object along a straight leg, timed by a clock that restarts with each leg. SetPosition
 * fixes both ends from where the object stands, so a move given to SetParam counts only from the
 * next SetPosition, while speed and mode count from the next Update.
 */
#include "game/ui_anim/UIMovePos.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace vellomir {

void UIMovePos::SetParam(glm::vec2 move, float speed, Mode mode) {
    m_move = move;
    m_speed = speed;
    m_mode = mode;
}

void UIMovePos::SetPosition() {
    m_start = glm::vec2(transform().localPosition());
    m_end = m_start + m_move;
    m_time = 0.0f;
}

void UIMovePos::Update() {
    m_time += engine::Time::deltaTime();
    // A leg of no duration is over at once.
    const float t = m_speed > 0.0f ? m_time / m_speed : 1.0f;
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    const glm::vec2 position = m_pingpong ? glm::mix(m_end, m_start, clamped) : glm::mix(m_start, m_end, clamped);
    transform().SetLocalPosition(glm::vec3(position, 0.0f));
    // The end position is already written, so a Loop shows it before jumping back; time beyond the
    // leg is dropped.
    if (t < 1.0f) return;
    switch (m_mode) {
        case Mode::Pingpong:
            m_time = 0.0f;
            m_pingpong = !m_pingpong;
            break;
        case Mode::Loop: m_time = 0.0f; break;
        case Mode::Stop: break;
    }
}

}  // namespace vellomir
