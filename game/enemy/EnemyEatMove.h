#pragma once
// EnemyEatMove: an eater that wanders as EnemyMove does (straight, bouncing, slowed while lit) and
// flaps between its two pictures, mouth shut and open, every half second.
#include "engine/render/Renderer.h"
#include "game/enemy/EnemyEatBase.h"

namespace vellomir {

class EnemyEatMove : public EnemyEatBase {
public:
    static constexpr float ANIM_TIME = 0.5f;  // seconds a picture shows

    // Template values (m_speed then the row's Speed).
    float m_speed = 0.0f;
    float m_damageSpeed = 0.5f;
    engine::Ref<engine::Renderer> m_obj1;
    engine::Ref<engine::Renderer> m_obj2;

    glm::vec3 vec() const { return m_vec; }

    void Start() override;
    void Update() override;
    void SetData(const EnemyModel& model) override;
    void StartDamage() override;
    void EndDamage() override;
    void PrevDeath() override;

protected:
    virtual void updateRandVec();
    virtual void UpdateMove();
    virtual void SetVecStartDamage();
    virtual void SetVecEndDamage();

    glm::vec3 m_vec{0.0f};
    glm::vec3 m_orgVec{0.0f};
    engine::RoutineHandle m_UpdateAnim;

private:
    engine::Routine Flap();
    void ShowPicture(bool isOpen);
};

}  // namespace vellomir
