#pragma once
// EnemyEatMove: an eater that wanders as EnemyMove does (straight, bouncing, slowed while lit) and
// flaps between its two pictures, mouth shut and open, every half second.
#include "engine/render/Renderer.h"
#include "game/enemy/EnemyEatBase.h"
#include "game/enemy/EnemyMovers.h"

namespace vellomir {

class EnemyEatMove : public SlowingMover<EnemyEatBase> {
public:
    static constexpr float ANIM_TIME = 0.5f;  // seconds a picture shows

    // Template values: the two pictures.
    engine::Ref<engine::Renderer> m_obj1;
    engine::Ref<engine::Renderer> m_obj2;

    void Start() override;
    void PrevDeath() override;

protected:
    engine::RoutineHandle m_UpdateAnim;

private:
    engine::Routine Flap();
    void ShowPicture(bool isOpen);
};

}  // namespace vellomir
