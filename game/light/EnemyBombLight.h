#pragma once
// EnemyBombLight: the life of a spotlight bomb's light. From its first frame the cone opens from 0
// to its full angle in OPEN_TIME, holds for HOLD_TIME, closes in CLOSE_TIME, and then the whole
// bomb object removes itself (two seconds in all).
#include "engine/core/Component.h"
#include "engine/render/Lights.h"
#include "engine/routine/Routine.h"

namespace vellomir {

class EnemyBombLight : public engine::Component {
public:
    static constexpr float OPEN_TIME = 0.25f;
    static constexpr float HOLD_TIME = 1.625f;
    static constexpr float CLOSE_TIME = 0.125f;

    void Start() override;

private:
    engine::Routine Shine();
};

}  // namespace vellomir
