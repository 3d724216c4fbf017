/*
 * Narrows trigger contacts down to valid meals and passes each eater and meal pair to RunReports;
 * no hit points change here.
 */
#include "game/enemy/EnemyEatHitObj.h"

#include "engine/core/Transform.h"
#include "engine/physics/TriggerContact.h"
#include "game/enemy/EnemyEatBase.h"
#include "game/run/RunReports.h"

namespace vellomir {

void EnemyEatHitObj::OnTriggerEnter(const engine::TriggerContact& contact) {
    engine::GameObject* otherObject = contact.otherObject.Get();
    EnemyBase* other = otherObject ? otherObject->GetComponentInParent<EnemyBase>() : nullptr;
    engine::Transform* parent = transform().parent();
    EnemyBase* eater = parent ? parent->gameObject().GetComponent<EnemyBase>() : nullptr;
    if (!other || !eater || other == eater) return;
    // A dying eater eats no more.
    if (eater->isPreDeath()) return;
    // Equal strength passes: an eater with 30 full hit points may take another with 30, not one
    // with 31. Ghosts that are no EnemyEatBase skip this test.
    if (dynamic_cast<EnemyEatBase*>(other) && other->HPMax() > eater->HPMax()) return;
    RunReports::I()->ReportEat({eater->gameObject(), other->gameObject()});
}

}  // namespace vellomir
