#pragma once
// Material: how a surface is painted: a texture (none: plain colour), a tint, and the texture's
// offset and scale (tiling). Each renderer and UI graphic owns its own material, so changing one
// changes that surface only.
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace engine {

struct Material {
    // How the surface meets what is behind it.
    enum class Blend { Alpha = 0, Additive = 1 };

    std::shared_ptr<Texture> mainTexture;
    Color color = colors::WHITE;
    glm::vec2 mainTextureOffset{0.0f};
    glm::vec2 mainTextureScale{1.0f};
    Blend blend = Blend::Alpha;
    // Lit surfaces are multiplied by their camera's light map; unlit ones show as painted.
    bool lit = true;

    // The texture coordinate a surface coordinate uv (0..1) reads after tiling.
    glm::vec2 TransformUv(glm::vec2 uv) const { return uv * mainTextureScale + mainTextureOffset; }
};

}  // namespace engine
