/*
 * Fills a mesh's lists: TextureSlot turns a texture into an index, which AddQuad then stamps on
 * four vertices.
 */
#include "engine/ui/UIMesh.h"

#include "engine/core/Log.h"

namespace engine {

std::uint8_t UIMesh::TextureSlot(const std::shared_ptr<Texture>& texture) {
    // Compares pointers, so a null texture also gets one shared slot.
    for (std::size_t i = 0; i < textures.size(); ++i)
        if (textures[i] == texture) return static_cast<std::uint8_t>(i);
    // Keeps every index within the vertex's eight bits.
    ENGINE_ASSERT(textures.size() < 255, "a UI mesh holds at most 255 textures: split the graphic");
    textures.push_back(texture);
    return static_cast<std::uint8_t>(textures.size() - 1);
}

void UIMesh::AddQuad(const std::array<glm::vec3, 4>& corners, const std::array<glm::vec2, 4>& uvs, Color32 color,
                     std::uint8_t slot) {
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], color, uvs[i], slot});
}

}  // namespace engine
