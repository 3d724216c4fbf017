#pragma once
// EnemyFamilyChild: circles its family parent. It orbits at its distance from the parent (Speed
// ÷ 800 radians a frame) and, after every ghost has moved, is carried along by the parent's
// position; once the parent is gone it circles the stage centre. Its death is told to the parent.
#include "game/enemy/EnemyMoveCircle.h"

namespace vellomir {

class EnemyFamilyBase;

class EnemyFamilyChild : public EnemyMoveCircle {
public:
    EnemyFamilyBase* parent() const;
    void SetParent(EnemyFamilyBase* parent);

    void Start() override;
    void LateUpdate() override;
    void PrevDeath() override;

protected:
    engine::Ref<EnemyFamilyBase> m_parent;
};

}  // namespace vellomir
