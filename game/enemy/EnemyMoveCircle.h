#pragma once
// EnemyMoveCircle: circles the stage centre at its spawn radius (a positive Speed turns
// counter-clockwise), facing outward on each half of the stage.
#include "game/enemy/EnemyBase.h"

namespace vellomir {

class EnemyMoveCircle : public EnemyBase {
public:
    // Template values (m_speed is then the row's Speed; m_center comes from the template only).
    float m_speed = 0.0f;
    glm::vec2 m_center{0.0f};

    void Start() override;
    void Update() override;
    void SetData(const EnemyModel& model) override;

protected:
    float m_distance = 0.0f;
    float m_angle = 0.0f;       // radians
    float m_angleSpeed = 0.0f;  // radians per frame
};

}  // namespace vellomir
