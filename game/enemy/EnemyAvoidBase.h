#pragma once
// EnemyAvoidBase: flies from the light. When the light's hit area touches the ghost's "Avoid"
// collider (a trigger wider than its body) it flies straight away from the light's centre at
// Param 0 (÷ 100 a frame) for Param 1 seconds, kept inside the enemy bounds; every new touch
// restarts the flight in the new direction. It never turns to face its flight. Light that reaches
// its body is an ordinary attack.
#include "game/enemy/EnemyBase.h"

namespace vellomir {

class EnemyAvoidBase : public EnemyBase {
public:
    glm::vec3 vec() const { return m_vec; }

    void Update() override;
    void SetData(const EnemyModel& model) override;
    void StartAvoid(glm::vec3 pos) override;

protected:
    float m_avoidSpeed = 0.0f;
    float m_avoidTime = 0.0f;  // seconds
    glm::vec3 m_vec{0.0f};     // the flight step per frame; zero when not fleeing
    engine::RoutineHandle m_updateVec;
    glm::vec3 m_pos{0.0f};

private:
    engine::Routine EndFlight();
};

// The bat: stands until the light comes near.
class EnemyAvoidStay : public EnemyAvoidBase {};

}  // namespace vellomir
