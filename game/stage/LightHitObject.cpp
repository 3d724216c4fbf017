/*
 * Turns trigger contacts of the light's area into calls on the stage controller. GhostOfVolume
 * resolves a collider to its ghost, the contact carries that result, and the handlers choose the
 * call by the collider's name. A weak or attacked volume gets a start on entry, repeated calls
 * while inside and an end on leaving; an avoid volume acts on entry alone.
 */
#include "game/stage/LightHitObject.h"

#include "engine/physics/TriggerContact.h"
#include "engine/core/Transform.h"
#include "game/enemy/EnemyBase.h"
#include "game/stage/StageManager.h"

namespace vellomir {

namespace {

constexpr std::string_view AVOID = "Avoid";
constexpr std::string_view WEAK = "Weak";

// The ghost of the other volume, found once per volume by GhostOfVolume; none for anything else.
EnemyBase* EnemyOf(const engine::TriggerContact& contact) { return static_cast<EnemyBase*>(contact.otherBody.Get()); }

}  // namespace

// EnemyOf casts the contact's body to EnemyBase without a check, so this must not return another
// component type.
engine::Component* GhostOfVolume(const engine::Collider& volume) {
    return volume.gameObject().GetComponentInParent<EnemyBase>();
}

void LightHitObject::OnTriggerEnter(const engine::TriggerContact& contact) {
    EnemyBase* enemy = EnemyOf(contact);
    if (!enemy) return;
    StageManager* stage = StageManager::I();
    if (contact.otherName == AVOID) stage->StartAvoid(enemy, transform().position());
    else if (contact.otherName == WEAK) stage->StartWeak(enemy);
    else stage->StartAttack(enemy);
}

void LightHitObject::OnTriggerStay(const engine::TriggerContact& contact) {
    EnemyBase* enemy = EnemyOf(contact);
    if (!enemy || contact.otherName == AVOID) return;
    StageManager* stage = StageManager::I();
    // One call per stay contact, so a ghost with two such volumes inside gets two.
    if (contact.otherName == WEAK) stage->DamageWeak(enemy);
    else stage->Attack(enemy, stage->ATTACK_DAMAGE());
}

void LightHitObject::OnTriggerExit(const engine::TriggerContact& contact) {
    EnemyBase* enemy = EnemyOf(contact);
    if (!enemy || contact.otherName == AVOID) return;
    StageManager* stage = StageManager::I();
    if (contact.otherName == WEAK) stage->EndWeak(enemy);
    else stage->EndAttack(enemy);
}

}  // namespace vellomir
