#pragma once
// EnemyFamilyBase: a parent circled by Param 1 children (the made-up row Hp Param 2, Score Param 3,
// Speed Param 4, from the template named after it with "_Child"), made on its first frame DISTANCE
// away around it. The parent is shielded (its body hidden behind the shield look, immune) until the
// last of its children is gone; on the frame after, it shows its body and can be hurt.
//
// Template layout: the body (first child) and, as its first child, the shield look.
#include <vector>

#include "game/enemy/EnemyBase.h"

namespace vellomir {

class EnemyFamilyChild;

class EnemyFamilyBase : public EnemyBase {
public:
    static constexpr float DISTANCE = 4.0f;

    // Template values (m_childNum then the row's Param 1; play does not read m_childSpeed).
    int m_childNum = 0;
    float m_childSpeed = 0.0f;

    bool isShield() const { return m_isShield; }
    const EnemyModel& childModel() const { return m_childModel; }
    // The children still alive.
    std::vector<EnemyFamilyChild*> Children() const;
    bool HasChildren() const;

    void Start() override;
    void SetData(const EnemyModel& model) override;
    void Damage(int damage) override;
    void StartDamage() override;
    // A child died: one fewer to wait for.
    void DeathChild(EnemyFamilyChild* child);

protected:
    bool m_isShield = false;
    EnemyModel m_childModel;
    std::vector<engine::Ref<EnemyFamilyChild>> m_children;

private:
    void MakeChildren();
    void ShowShield(bool isShield);
    engine::Routine KeepShield();
};

}  // namespace vellomir
