#pragma once
// Camera: looks along its object's +z (y up, x right), perspective or orthographic, into a
// viewport rectangle of the screen (normalised, origin bottom-left) or into a target texture.
// Cameras draw by depth, lowest first; each draws the layers of its culling mask.
//
//   auto& cam = GameObject::Create("StageCamera").AddComponent<Camera>();
//   cam.SetFieldOfView(99); cam.SetRect({0, 0.5f, 1, 0.5f});
//   glm::vec3 screen = cam.WorldToScreenPoint(ghost.position());   // pixels, y from the bottom
//
// Screen size comes from Input::screenSize() (the game area in pixels), or the target texture.
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Layers.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera final : public Component {
public:
    enum class ClearFlags { SolidColor = 0, DepthOnly = 1, Nothing = 2 };

    float fieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    bool orthographic() const { return m_orthographic; }
    void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
    // Half the view's height in world units, for orthographic cameras.
    float orthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    float nearClipPlane() const { return m_nearClipPlane; }
    float farClipPlane() const { return m_farClipPlane; }
    void SetClipPlanes(float nearPlane, float farPlane) { m_nearClipPlane = nearPlane; m_farClipPlane = farPlane; }

    // The viewport as fractions of the screen, origin bottom-left.
    Rect rect() const { return m_rect; }
    void SetRect(Rect rect) { m_rect = rect; }
    LayerMask cullingMask() const { return m_cullingMask; }
    void SetCullingMask(LayerMask mask) { m_cullingMask = mask; }
    float depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    ClearFlags clearFlags() const { return m_clearFlags; }
    void SetClearFlags(ClearFlags flags) { m_clearFlags = flags; }
    Color backgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(Color color) { m_backgroundColor = color; }
    const std::shared_ptr<Texture>& targetTexture() const { return m_targetTexture; }
    void SetTargetTexture(std::shared_ptr<Texture> target) { m_targetTexture = std::move(target); }

    // The size in pixels of what the camera draws into (the screen or its target texture).
    glm::vec2 TargetSize() const;
    // The viewport in pixels, origin bottom-left.
    Rect pixelRect() const;
    float aspect() const;

    // World point → pixels from the viewport's screen origin (y from the bottom); z is the depth in
    // world units in front of the camera (negative: behind it).
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    // Pixels (y from the bottom) and a depth in front of the camera → world point.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    // The world ray through a screen pixel: origin and unit direction.
    void ScreenPointToRay(glm::vec2 screen, glm::vec3& origin, glm::vec3& direction) const;
    // World point in the camera's frame: x right, y up, z forward.
    glm::vec3 WorldToCameraPoint(glm::vec3 world) const;

    float m_fieldOfView = 60.0f;
    bool m_orthographic = false;
    float m_orthographicSize = 5.0f;
    float m_nearClipPlane = 0.3f;
    float m_farClipPlane = 1000.0f;
    Rect m_rect{0.0f, 0.0f, 1.0f, 1.0f};
    LayerMask m_cullingMask = EVERYTHING;
    float m_depth = 0.0f;
    ClearFlags m_clearFlags = ClearFlags::SolidColor;
    Color m_backgroundColor = colors::BLACK;
    std::shared_ptr<Texture> m_targetTexture;
};

}  // namespace engine
