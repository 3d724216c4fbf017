/*
 * Switches the body's renderer and its first child independently, so a caller that shows one look
 * must hide the other itself, as EnemyFamilyBase::ShowShield does with two opposite calls.
 */
#include "game/enemy/EnemyLooks.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace vellomir {

void SetBodyRendererEnabled(engine::Transform* body, bool isEnabled) {
    if (!body) return;
    if (engine::Renderer* renderer = body->gameObject().GetComponent<engine::Renderer>()) renderer->SetEnabled(isEnabled);
}

engine::GameObject* BodyLook(engine::Transform* body) {
    return body && body->childCount() > 0 ? &body->GetChild(0).gameObject() : nullptr;
}

void SetBodyLookActive(engine::Transform* body, bool isActive) {
    if (engine::GameObject* look = BodyLook(body)) look->SetActive(isActive);
}

}  // namespace vellomir
