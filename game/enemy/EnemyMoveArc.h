#pragma once
// EnemyMoveArc: a breathing orbit around the stage centre; the radius swings between m_minDistance
// and the spawn radius twice a turn, starting at the minimum.
#include "game/enemy/EnemyBase.h"

namespace vellomir {

class EnemyMoveArc : public EnemyBase {
public:
    // Template values (then the row's Speed and Param 0; m_center comes from the template only).
    float m_speed = 0.0f;
    glm::vec2 m_center{0.0f};
    float m_minDistance = 0.0f;

    void Start() override;
    void Update() override;
    void SetData(const EnemyModel& model) override;

protected:
    float m_distance = 0.0f;
    float m_angle = 0.0f;
    float m_angleSpeed = 0.0f;
    float m_maxDistance = 0.0f;
    float m_distanceAngle = 0.0f;
};

}  // namespace vellomir
