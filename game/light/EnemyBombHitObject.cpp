/*
 * Turns the three trigger callbacks into one kind of report that differs only in its phase, and
 * hands it to RunReports with the other object and the damage as it stands at that moment. When
 * there is no RunReports the contact is dropped.
 */
#include "game/light/EnemyBombHitObject.h"

#include "engine/physics/TriggerContact.h"
#include "game/run/RunReports.h"

namespace vellomir {

namespace {

void Report(BombContact::Phase phase, const engine::TriggerContact& contact, int damage) {
    if (RunReports* run = RunReports::I()) run->ReportBombContact({phase, contact.otherObject, damage});
}

}  // namespace

void EnemyBombHitObject::OnTriggerEnter(const engine::TriggerContact& contact) {
    Report(BombContact::Phase::Begin, contact, m_damage);
}

void EnemyBombHitObject::OnTriggerStay(const engine::TriggerContact& contact) {
    Report(BombContact::Phase::Stay, contact, m_damage);
}

void EnemyBombHitObject::OnTriggerExit(const engine::TriggerContact& contact) {
    Report(BombContact::Phase::End, contact, m_damage);
}

}  // namespace vellomir
