#pragma once
// UIMovePos: its object travels m_move (in its parent, z = 0) from where it stood, one leg per
// m_speed seconds; then stops at the end, jumps back and repeats (Loop), or turns round (Pingpong).
// The tutorial's pointing arrow uses it.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace vellomir {

class UIMovePos : public engine::Component {
public:
    enum class Mode { Stop = 0, Loop = 1, Pingpong = 2 };

    void SetParam(glm::vec2 move, float speed, Mode mode);
    // The travel starts again from the object's current position.
    void SetPosition();

    glm::vec2 m_move{0.0f};
    float m_speed = 1.0f;  // seconds per leg
    Mode m_mode = Mode::Stop;
    glm::vec2 m_start{0.0f};
    glm::vec2 m_end{0.0f};
    float m_time = 0.0f;
    bool m_pingpong = false;  // on the way back

protected:
    void Start() override { SetPosition(); }
    void Update() override;
};

}  // namespace vellomir
