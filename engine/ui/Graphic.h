#pragma once
// Graphic: the base of everything a canvas draws (Image, RawImage, Text). It owns its colour and
// material (texture offset and scale), takes pointer hits (raycastTarget), and builds its mesh:
// PopulateMesh, then every enabled MeshEffect on the same object in order.
//
// MeshEffect is the mesh-effect hook: a component whose ModifyMesh edits the vertices of its
// object's graphic whenever the mesh is rebuilt (meshes are rebuilt each time they are drawn).
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class Canvas;

class MeshEffect : public Component {
public:
    virtual void ModifyMesh(UIMesh& mesh) = 0;
};

class Graphic : public Component {
public:
    Color color() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    // A second tint multiplied into the colour, owned by controls (a button's pressed tint).
    Color tint() const { return m_tint; }
    void SetTint(Color tint) { m_tint = tint; }
    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }
    Material& material() { return m_material; }
    const Material& material() const { return m_material; }

    RectTransform& rectTransform() const;
    // The root canvas this graphic belongs to, or none.
    Canvas* canvas() const;
    // The colour vertices get: colour × tint.
    Color32 VertexColor() const { return ToColor32(m_color * m_tint); }

    // The mesh to draw now: PopulateMesh, then the mesh effects.
    const UIMesh& BuildMesh();
    // Whether a screen point (pixels, y from the bottom) falls on this graphic's rectangle.
    virtual bool Raycast(glm::vec2 screenPoint) const;

    void Awake() override;

    Color m_color = colors::WHITE;
    bool m_raycastTarget = true;
    Material m_material;

protected:
    virtual void PopulateMesh(UIMesh& mesh) = 0;
    // Adds the rectangle as a quad showing the given part of a texture, after the material's tiling.
    void AddRectQuad(UIMesh& mesh, Rect area, const std::shared_ptr<Texture>& texture, glm::vec2 uvMin, glm::vec2 uvMax,
                     Color32 color);

private:
    Color m_tint = colors::WHITE;
    UIMesh m_mesh;
};

}  // namespace engine
