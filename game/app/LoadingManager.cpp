/*
 * Turns the loading icon by a fixed angle per update, so its speed follows the frame rate.
 */
#include "game/app/LoadingManager.h"

#include "engine/core/GameObject.h"

namespace vellomir {

void LoadingManager::Update() {
    engine::Image* icon = m_icon.Get();
    if (!icon || !icon->gameObject().activeSelf()) return;
    engine::Transform& transform = icon->transform();
    transform.SetLocalEulerAngles(transform.localEulerAngles() + m_rot);
}

}  // namespace vellomir
