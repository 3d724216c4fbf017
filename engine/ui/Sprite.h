#pragma once
// Sprite: a named rectangle of a texture (pixels, origin top-left), with an optional nine-slice
// border (left, top, right, bottom, in pixels) that sliced images keep unstretched.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace engine {

class Sprite {
public:
    Sprite(std::string name, std::shared_ptr<Texture> texture, glm::ivec4 rect, glm::ivec4 border = glm::ivec4(0))
        : m_name(std::move(name)), m_texture(std::move(texture)), m_rect(rect), m_border(border) {}

    const std::string& name() const { return m_name; }
    const std::shared_ptr<Texture>& texture() const { return m_texture; }
    // x, y, width, height in the texture's pixels.
    glm::ivec4 rect() const { return m_rect; }
    glm::vec2 size() const { return {m_rect.z, m_rect.w}; }
    // left, top, right, bottom in pixels.
    glm::ivec4 border() const { return m_border; }
    bool HasBorder() const { return m_border != glm::ivec4(0); }
    // The rectangle in the texture's 0..1 space (origin top-left).
    glm::vec2 uvMin() const;
    glm::vec2 uvMax() const;

private:
    std::string m_name;
    std::shared_ptr<Texture> m_texture;
    glm::ivec4 m_rect;
    glm::ivec4 m_border;
};

}  // namespace engine
