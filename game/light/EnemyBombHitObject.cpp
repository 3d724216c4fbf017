#include "game/light/EnemyBombHitObject.h"

#include "engine/physics/TriggerContact.h"
#include "game/enemy/EnemyBase.h"
#include "game/stage/StageManager.h"

namespace vellomir {

namespace {

EnemyBase* EnemyOf(const engine::TriggerContact& contact) {
    engine::GameObject* other = contact.otherObject.Get();
    return other ? other->GetComponentInParent<EnemyBase>() : nullptr;
}

}  // namespace

void EnemyBombHitObject::OnTriggerEnter(const engine::TriggerContact& contact) {
    if (EnemyBase* enemy = EnemyOf(contact)) StageManager::I()->StartAttack(enemy);
}

void EnemyBombHitObject::OnTriggerStay(const engine::TriggerContact& contact) {
    if (EnemyBase* enemy = EnemyOf(contact)) StageManager::I()->Attack(enemy, m_damage);
}

void EnemyBombHitObject::OnTriggerExit(const engine::TriggerContact& contact) {
    if (EnemyBase* enemy = EnemyOf(contact)) StageManager::I()->EndAttack(enemy);
}

}  // namespace vellomir
