/*
 * Converts a sprite's pixel rectangle to texture fractions: x 64 in a texture 256 wide becomes
 * 0.25.
 */
#include "engine/ui/Sprite.h"

namespace engine {

glm::vec2 Sprite::uvMin() const {
    glm::vec2 size = m_texture ? glm::vec2(m_texture->size()) : glm::vec2(1.0f);
    // The minimum of 1 prevents division by zero for an empty texture.
    return glm::vec2(m_rect.x, m_rect.y) / glm::max(size, glm::vec2(1.0f));
}

glm::vec2 Sprite::uvMax() const {
    glm::vec2 size = m_texture ? glm::vec2(m_texture->size()) : glm::vec2(1.0f);
    return glm::vec2(m_rect.x + m_rect.z, m_rect.y + m_rect.w) / glm::max(size, glm::vec2(1.0f));
}

}  // namespace engine
