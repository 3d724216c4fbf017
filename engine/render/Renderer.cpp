/*
 * Places a quad's four corners in the world through its transform and derives the axis-aligned box
 * around them.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"

namespace engine {

std::array<glm::vec3, 4> QuadRenderer::WorldCorners() const {
    const Transform& t = transform();
    const float h = 0.5f * m_size;
    return {t.TransformPoint({-h, h, 0.0f}), t.TransformPoint({h, h, 0.0f}), t.TransformPoint({h, -h, 0.0f}),
            t.TransformPoint({-h, -h, 0.0f})};
}

Bounds QuadRenderer::bounds() const {
    auto corners = WorldCorners();
    // Starting from a real corner, not zero, keeps the world origin from stretching the box.
    glm::vec3 low = corners[0], high = corners[0];
    for (const glm::vec3& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return {(low + high) * 0.5f, (high - low) * 0.5f};
}

}  // namespace engine
