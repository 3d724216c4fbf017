#pragma once
// Renderers: what cameras draw in the world. A renderer draws while it is enabled and its object
// active, for every camera whose culling mask holds its object's layer. Within a camera, lower
// sorting orders draw first, then farther before nearer.
//
// QuadRenderer: a flat quad of m_size × m_size (1 by default) in its object's x-y plane, centred,
// scaled by the transform; texture coordinate (0, 0) at its top-left corner (as pictures are
// stored). m_size grows the picture alone, where the transform's scale would grow colliders too.
#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

// An axis-aligned box in world space.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};  // half the size
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    glm::vec3 size() const { return extents * 2.0f; }
    bool Contains(glm::vec3 point) const {
        return glm::all(glm::lessThanEqual(min(), point)) && glm::all(glm::lessThanEqual(point, max()));
    }
};

class Renderer : public Component {
public:
    Material& material() { return m_material; }
    const Material& material() const { return m_material; }
    void SetMaterial(Material material) { m_material = std::move(material); }
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    bool IsVisible() const { return isActiveAndEnabled(); }
    // The world-space box around what is drawn.
    virtual Bounds bounds() const = 0;

    Material m_material;
    int m_sortingOrder = 0;
};

class QuadRenderer final : public Renderer {
public:
    // World corners: top-left, top-right, bottom-right, bottom-left (as seen from -z).
    std::array<glm::vec3, 4> WorldCorners() const;
    Bounds bounds() const override;

    float m_size = 1.0f;
};

}  // namespace engine
