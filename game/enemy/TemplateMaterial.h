#pragma once
// TemplateMaterial: the material of the renderer on its object, as a template sets it (the engine's
// renderers carry no material fields): picture by path, tint, blending and lighting, applied when the
// object wakes, so every instance and every copy of a live ghost starts with it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace vellomir {

class TemplateMaterial : public engine::Component {
public:
    // Template values.
    std::shared_ptr<engine::Texture> m_texture;
    engine::Color m_color = engine::colors::WHITE;
    engine::Material::Blend m_blend = engine::Material::Blend::Alpha;
    bool m_lit = true;

    void Awake() override;
};

}  // namespace vellomir
