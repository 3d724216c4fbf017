#pragma once
// EnemyBonusBase: a ghost worth many points that crosses the stage once. It starts off the left
// edge at StartPos, whatever its spawn point, flies straight right at Speed ÷ 100 a frame (slowed
// while lit) and escapes, gone without a score, once it is past EndPosX.
#include "game/enemy/EnemyBase.h"

namespace vellomir {

class EnemyBonusBase : public EnemyBase {
public:
    static constexpr float EndPosX = 11.0f;
    static constexpr glm::vec3 StartPos{-11.0f, 5.0f, 0.0f};

    // Template values (m_speed then the row's Speed).
    float m_speed = 0.0f;
    float m_damageSpeed = 0.5f;

    glm::vec3 vec() const { return m_vec; }

    void Start() override;
    void Update() override;
    void SetData(const EnemyModel& model) override;
    void StartDamage() override;
    void EndDamage() override;
    void SetStartPos() override;

protected:
    virtual void updateRandVec();
    virtual void UpdateMove();
    virtual void SetVecStartDamage();
    virtual void SetVecEndDamage();

    glm::vec3 m_vec{0.0f};
    glm::vec3 m_orgVec{0.0f};
};

}  // namespace vellomir
