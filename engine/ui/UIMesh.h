#pragma once
// UIMesh: what a UI graphic draws, as quads of four vertices in the graphic's local space
// (top-left, top-right, bottom-right, bottom-left: the two upper corners first). Each vertex names
// its texture by a slot in the mesh's texture list; a slot without a texture draws plain colour.
// Mesh effects (outline, gradient) edit the vertex list before it is drawn; copies they append
// keep their slot, so copies of a glyph draw the same glyph.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace engine {

struct UIVertex {
    glm::vec3 position{0.0f};
    Color32 color{255, 255, 255, 255};
    glm::vec2 uv{0.0f};  // in the texture's 0..1 space, origin top-left
    std::uint8_t texture = 0;
};

struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<std::shared_ptr<Texture>> textures;  // by slot; nullptr: plain colour

    void Clear() {
        vertices.clear();
        textures.clear();
    }
    // The slot of a texture, added when new.
    std::uint8_t TextureSlot(const std::shared_ptr<Texture>& texture);
    // Adds a quad: corners and texture coordinates top-left, top-right, bottom-right, bottom-left.
    void AddQuad(const std::array<glm::vec3, 4>& corners, const std::array<glm::vec2, 4>& uvs, Color32 color,
                 std::uint8_t slot);
    std::size_t QuadCount() const { return vertices.size() / 4; }
};

}  // namespace engine
