#pragma once
// Canvas: the root of a UI layout, drawn after every camera, unlit, in order of sortingOrder
// (higher on top). Its scaler fits the reference resolution to the screen:
//   scaleFactor = 2^lerp(log2(W / refW), log2(H / refH), matchWidthOrHeight)
// (match 0 fits the width, 1 the height), and the canvas measures (W, H) / scaleFactor units.
// In Expand mode the factor is the smaller of the two ratios instead: the whole reference layout
// stays on screen at any shape, and the canvas grows along the longer side (a portrait layout in a
// taller window keeps its width; one the window shows wider keeps its height). It follows every
// resize by itself.
//
// Overlay canvases cover the screen: the root sits at the screen's centre in pixels (y up), scaled
// by the scale factor, so a UI object's world position is its screen point. Camera canvases cover
// their camera's viewport, placed m_planeDistance in front of it and sized to fill its view.
//
//   auto& canvas = GameObject::Create("HUD").AddComponent<Canvas>();
//   canvas.SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera); canvas.SetWorldCamera(&uiCamera);
//   canvas.SetMatchWidthOrHeight(1.0f);
//
// Canvases also run the pointer events of the frame (EventSystem::Process), before other updates.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Rect.h"

namespace engine {

class Canvas final : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1 };

    RenderMode renderMode() const { return m_renderMode; }
    void SetRenderMode(RenderMode mode) { m_renderMode = mode; }
    // The camera of a camera canvas; none falls back to an overlay.
    Camera* worldCamera() const { return m_worldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { m_worldCamera = camera; }
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    glm::vec2 referenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(glm::vec2 resolution) { m_referenceResolution = resolution; }
    ScreenMatchMode screenMatchMode() const { return m_screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { m_screenMatchMode = mode; }
    float matchWidthOrHeight() const { return m_matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { m_matchWidthOrHeight = match; }
    float planeDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float distance) { m_planeDistance = distance; }

    // True when no canvas sits above this one (nested canvases belong to their root's layout).
    bool isRootCanvas() const;
    // The camera the canvas is seen through (none: overlay).
    Camera* renderingCamera() const;
    // The screen area the canvas covers, in pixels (origin bottom-left).
    Rect pixelRect() const;
    float scaleFactor() const;
    // The canvas size in canvas units.
    glm::vec2 size() const;

    // Places the root for the current screen and lays out every rectangle below it.
    void UpdateLayout();
    // Places the root only (cheap): the event system does this before hit tests, so a canvas made
    // this frame takes touches where it will be drawn.
    void PlaceRoot();
    // The screen point (pixels, y from the bottom) of a world point of this canvas.
    glm::vec2 WorldToScreenPoint(glm::vec3 world) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Every canvas that is enabled and active, in no particular order (read by the event system
    // each frame instead of searching the world).
    static const std::vector<Ref<Canvas>>& ActiveCanvases();
    void LateUpdate() override { UpdateLayout(); }

    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> m_worldCamera;
    int m_sortingOrder = 0;
    glm::vec2 m_referenceResolution{720.0f, 1280.0f};
    ScreenMatchMode m_screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_matchWidthOrHeight = 0.0f;
    float m_planeDistance = 100.0f;
};

}  // namespace engine
