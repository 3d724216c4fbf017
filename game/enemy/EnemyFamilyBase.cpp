/*
 * Makes a ring of children and keeps the parent immune while one is left. Start raises the shield,
 * makes the children and starts KeepShield, which looks at m_children every frame and lowers the
 * shield once no reference is live. A child leaves the count through DeathChild or when its
 * reference goes empty.
 */
#include "game/enemy/EnemyFamilyBase.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/math/Trig.h"
#include "game/enemy/EnemyChildTemplate.h"
#include "game/enemy/EnemyFamilyChild.h"
#include "game/enemy/EnemyLooks.h"
#include "game/enemy/StageEnemyManager.h"

namespace vellomir {

void EnemyFamilyBase::SetData(const EnemyModel& model) {
    EnemyBase::SetData(model);
    m_childNum = GetParamInt(model, 1);
    m_childModel = ChildModel(model, 2);
}

std::vector<EnemyFamilyChild*> EnemyFamilyBase::Children() const {
    std::vector<EnemyFamilyChild*> live;
    for (const auto& child : m_children)
        if (EnemyFamilyChild* c = child.Get()) live.push_back(c);
    return live;
}

bool EnemyFamilyBase::HasChildren() const {
    return std::any_of(m_children.begin(), m_children.end(), [](const engine::Ref<EnemyFamilyChild>& child) { return static_cast<bool>(child); });
}

void EnemyFamilyBase::Start() {
    EnemyBase::Start();
    m_isShield = true;
    ShowShield(true);
    m_children.clear();
    // The children come before KeepShield, which could otherwise find none and drop the shield at
    // once. With no template or a child count of 0, the shield does fall on the routine's first
    // run.
    MakeChildren();
    StartRoutine(KeepShield());
}

void EnemyFamilyBase::ShowShield(bool isShield) {
    SetBodyRendererEnabled(m_root.Get(), !isShield);
    SetBodyLookActive(m_root.Get(), isShield);
}

void EnemyFamilyBase::MakeChildren() {
    auto prefab = LoadChildTemplate(gameObject());
    if (!prefab) return;
    for (int i = 0; i < m_childNum; ++i) {
        // Four children stand at 0, 90, 180 and 270 degrees, so at offsets (4, 0), (0, 4), (-4, 0)
        // and (0, -4). A count of 0 never reaches this division.
        float a = static_cast<float>(i) * glm::two_pi<float>() / static_cast<float>(m_childNum);
        glm::vec3 around(engine::math::Cos(a) * DISTANCE, engine::math::Sin(a) * DISTANCE, 0.0f);
        engine::GameObject& object = InstantiateAt(*prefab, transform().parent(), transform().localPosition() + around);
        auto* child = object.GetComponent<EnemyFamilyChild>();
        if (!child) {
            engine::Log::Error(object.name() + " is no EnemyFamilyChild: the family has one child fewer");
            engine::Destroy(object);
            continue;
        }
        child->SetAction(true);
        child->SetData(m_childModel);
        // EnemyFamilyChild::Start takes its orbit centre from the parent, so the link must be set
        // before that runs.
        child->SetParent(this);
        m_children.emplace_back(child);
        StageEnemyManager::I()->EntryEnemy(child);
    }
}

// A child that is gone for any reason (killed, eaten) no longer guards the parent, so an eaten
// child cannot leave the parent immune for good.
engine::Routine EnemyFamilyBase::KeepShield() {
    while (HasChildren()) co_await engine::NextFrame{};  // asked every frame: no list made
    ShowShield(false);
    m_isShield = false;
}

// A start that arrives under the shield is dropped, not kept for when the shield falls.
void EnemyFamilyBase::StartDamage() {
    if (!m_isShield) EnemyBase::StartDamage();
}

void EnemyFamilyBase::Damage(int damage) {
    if (!m_isShield) EnemyBase::Damage(damage);
}

void EnemyFamilyBase::DeathChild(EnemyFamilyChild* child) {
    // The dying child is matched by pointer because it calls this from its own PrevDeath, when its
    // reference can still be live. Empty references are swept out in the same pass.
    std::erase_if(m_children, [child](const engine::Ref<EnemyFamilyChild>& c) { return c.Get() == child || !c; });
}

}  // namespace vellomir
