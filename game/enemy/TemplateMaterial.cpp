/*
 * Copies the four template values onto the renderer of the same object, or logs a warning and
 * changes nothing.
 */
#include "game/enemy/TemplateMaterial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace vellomir {

void TemplateMaterial::Awake() {
    engine::Renderer* renderer = gameObject().GetComponent<engine::Renderer>();
    if (!renderer) {
        engine::Log::Warning(gameObject().name() + ": TemplateMaterial has no renderer beside it to paint");
        return;
    }
    // Bound by reference: a copied material would take these values and leave the renderer as it
    // was.
    engine::Material& material = renderer->material();
    material.mainTexture = m_texture;
    material.color = m_color;
    material.blend = m_blend;
    material.lit = m_lit;
}

}  // namespace vellomir
