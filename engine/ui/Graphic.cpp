/*
 * Supplies what graphics share: access to their rectangle, a rectangle hit test and mesh building.
 * BuildMesh has the subclass fill one reused mesh through PopulateMesh, where AddRectQuad is
 * available for textured rectangles, and then lets the mesh effects edit the result.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/TiledQuad.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Graphic::Awake() { EnsureRectTransform(gameObject()); }

RectTransform& Graphic::rectTransform() const { return EnsureRectTransform(gameObject()); }

Canvas* Graphic::canvas() const { return rectTransform().rootCanvas(); }

// The reference points at this graphic's own buffer, which the next call overwrites. Each effect
// sees the changes of those before it.
const UIMesh& Graphic::BuildMesh() {
    m_mesh.Clear();
    PopulateMesh(m_mesh);
    for (const auto& component : gameObject().components())
        if (auto* effect = dynamic_cast<MeshEffect*>(component.get()); effect && effect->enabled()) effect->ModifyMesh(m_mesh);
    return m_mesh;
}

// A graphic outside any root canvas is never hit.
bool Graphic::Raycast(glm::vec2 screenPoint) const {
    Canvas* root = canvas();
    return root && RectangleContainsScreenPoint(rectTransform(), screenPoint, root->renderingCamera());
}

void Graphic::AddRectQuad(UIMesh& mesh, Rect area, const std::shared_ptr<Texture>& texture, glm::vec2 uvMin,
                          glm::vec2 uvMax, Color32 color) {
    // Corners run top left, top right, bottom right, bottom left. uvMin goes to the top left
    // because v grows downwards.
    std::array<glm::vec3, 4> corners{glm::vec3(area.x, area.y + area.height, 0.0f),
                                     glm::vec3(area.x + area.width, area.y + area.height, 0.0f),
                                     glm::vec3(area.x + area.width, area.y, 0.0f), glm::vec3(area.x, area.y, 0.0f)};
    std::uint8_t slot = mesh.TextureSlot(texture);
    bool tiled = m_material.mainTextureScale != glm::vec2(1.0f) || m_material.mainTextureOffset != glm::vec2(0.0f);
    // Cutting needs the texture's size and wrap mode, so an untextured rectangle stays one quad
    // even with tiling set.
    if (!tiled || !texture) {
        mesh.AddQuad(corners, {uvMin, glm::vec2(uvMax.x, uvMin.y), uvMax, glm::vec2(uvMin.x, uvMax.y)}, color, slot);
        return;
    }
    CutTiledQuad(corners, uvMin, uvMax, m_material.mainTextureOffset, m_material.mainTextureScale, texture->wrapMode(), texture->size(),
                 [&](const QuadPiece& piece) { mesh.AddQuad(piece.corners, piece.uvs, color, slot); });
}

}  // namespace engine
