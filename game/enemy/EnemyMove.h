#pragma once
// EnemyMove: straight steps in a random start direction, bouncing at the enemy bounds; slows down
// while lit (by m_damageSpeed) and takes its full speed again, in its current direction, when unlit.
#include "game/enemy/EnemyBase.h"

namespace vellomir {

class EnemyMove : public EnemyBase {
public:
    // Template values (m_speed is then the row's Speed).
    float m_speed = 0.0f;
    float m_damageSpeed = 0.5f;

    glm::vec3 vec() const { return m_vec; }

    void Start() override;
    void Update() override;
    void SetData(const EnemyModel& model) override;
    void StartDamage() override;
    void EndDamage() override;

protected:
    virtual void updateRandVec();
    virtual void UpdateMove();
    virtual void SetVecStartDamage();
    virtual void SetVecEndDamage();

    glm::vec3 m_vec{0.0f};     // the step per frame
    glm::vec3 m_orgVec{0.0f};  // the step at full speed
};

// EnemyMoveCompanion: moves exactly as EnemyMove (the food the eaters hunt).
class EnemyMoveCompanion : public EnemyMove {};

}  // namespace vellomir
