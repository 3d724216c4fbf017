#pragma once
// Lights: spot and directional lights and the ambient. A light shines while its component is enabled and its object active, on the layers of its
// culling mask. The desktop renderer multiplies each camera's picture by a light map: the ambient
// (RenderSettings plus every directional light's colour) and each spot light's footprint.
//
// SpotLight: hangs at its object's position and shines along its +z. Its footprint is where the
// cone meets the stage plane, the z = 0 plane of the light's parent (the world without a parent):
// a soft disc, patterned by its cookie texture when it has one, at colour × intensity, nothing
// beyond its range. The map saturates at 1: a surface in full light shows its own colours.
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Layers.h"
#include "engine/render/Texture.h"

namespace engine {

// The lit disc of a spot light on its plane, in world space.
struct SpotFootprint {
    glm::vec3 center{0.0f};
    float radius = 0.0f;      // world units
    glm::vec3 planeRight{1.0f, 0.0f, 0.0f};
    glm::vec3 planeUp{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;    // from the light along its axis
};

class SpotLight final : public Component {
public:
    float range() const { return m_range; }
    void SetRange(float range) { m_range = range; }
    float intensity() const { return m_intensity; }
    void SetIntensity(float intensity) { m_intensity = intensity; }
    // The full cone angle in degrees.
    float spotAngle() const { return m_spotAngle; }
    void SetSpotAngle(float degrees) { m_spotAngle = degrees; }
    Color color() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    const std::shared_ptr<Texture>& cookie() const { return m_cookie; }
    void SetCookie(std::shared_ptr<Texture> cookie) { m_cookie = std::move(cookie); }
    LayerMask cullingMask() const { return m_cullingMask; }
    void SetCullingMask(LayerMask mask) { m_cullingMask = mask; }
    // The glow the light adds over what it lights, brighter than the surfaces' own colours: a rim
    // at the footprint's edge and a faint sheen inside it. Alpha is its strength; clear: none.
    Color rimColor() const { return m_rimColor; }
    void SetRimColor(Color color) { m_rimColor = color; }

    // Shining now: enabled on an active object.
    bool IsShining() const { return isActiveAndEnabled(); }
    // Where the cone meets the stage plane; none when it points away or the plane is out of range.
    std::optional<SpotFootprint> Footprint() const;

    float m_range = 10.0f;
    float m_intensity = 1.0f;
    float m_spotAngle = 30.0f;
    Color m_color = colors::WHITE;
    std::shared_ptr<Texture> m_cookie;
    LayerMask m_cullingMask = EVERYTHING;
    Color m_rimColor = colors::CLEAR;
};

// DirectionalLight: an even light over everything on its layers; its colour adds to the ambient.
class DirectionalLight final : public Component {
public:
    Color color() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float intensity() const { return m_intensity; }
    void SetIntensity(float intensity) { m_intensity = intensity; }
    LayerMask cullingMask() const { return m_cullingMask; }
    void SetCullingMask(LayerMask mask) { m_cullingMask = mask; }
    bool IsShining() const { return isActiveAndEnabled(); }

    Color m_color = colors::WHITE;
    float m_intensity = 1.0f;
    LayerMask m_cullingMask = EVERYTHING;
};

// The scene-wide light every lit surface gets, before any light adds to it.
struct RenderSettings {
    static inline Color ambientLight = colors::BLACK;
};

}  // namespace engine
