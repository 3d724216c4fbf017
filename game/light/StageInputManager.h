#pragma once
// StageInputManager: the finger's movement turned into the light's movement this frame, in stage
// units (y turned so that moving the finger up moves the light up), each axis clamped. Measured in
// physical pixels, so a screen with more pixels moves the light further for the same swipe.
#include <glm/glm.hpp>

#include "game/base/Singleton.h"

namespace vellomir {

class StageInputManager : public Singleton<StageInputManager> {
public:
    // After the input manager, before the light and the stage controller read Move.
    static constexpr int EXECUTION_ORDER = -900;

    glm::vec3 Move() const { return m_Move; }

protected:
    void Update() override;

private:
    glm::vec3 m_Move{0.0f};
};

}  // namespace vellomir
