#include "engine/ui/Canvas.h"

#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Top down, handing each rectangle to its children, so a pass costs one lookup per object.
void LayOut(Transform& node, const std::optional<Rect>& parentRect) {
    std::optional<Rect> ownRect;
    if (auto* rect = node.gameObject().GetComponent<RectTransform>()) {
        if (parentRect) rect->ApplyLayout(*parentRect);
        ownRect = parentRect ? rect->RectIn(*parentRect) : rect->rect();
    }
    for (Transform* child : node.children()) LayOut(*child, ownRect);
}

std::vector<Ref<Canvas>>& Active() {
    static std::vector<Ref<Canvas>> active;
    return active;
}

}  // namespace

void Canvas::Awake() { EnsureRectTransform(gameObject()); }

void Canvas::OnEnable() { Active().emplace_back(this); }

void Canvas::OnDisable() { std::erase(Active(), Ref<Canvas>(this)); }

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::erase_if(Active(), [](const Ref<Canvas>& ref) { return !ref; });  // from a world that is gone
    std::vector<Canvas*> canvases;
    for (const Ref<Canvas>& ref : Active()) canvases.push_back(ref.Get());
    return canvases;
}

void Canvas::Update() { EventSystem::OnCanvasUpdate(*this); }

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

Camera* Canvas::renderingCamera() const {
    return m_renderMode == RenderMode::ScreenSpaceCamera ? m_worldCamera.Get() : nullptr;
}

Rect Canvas::pixelRect() const {
    if (Camera* camera = renderingCamera()) return camera->pixelRect();
    glm::vec2 screen(Input::screenSize());
    return {0.0f, 0.0f, screen.x, screen.y};
}

float Canvas::scaleFactor() const {
    Rect pixels = pixelRect();
    if (pixels.width <= 0.0f || pixels.height <= 0.0f || m_referenceResolution.x <= 0.0f || m_referenceResolution.y <= 0.0f)
        return 1.0f;
    float byWidth = std::log2(pixels.width / m_referenceResolution.x);
    float byHeight = std::log2(pixels.height / m_referenceResolution.y);
    return std::exp2(byWidth + (byHeight - byWidth) * m_matchWidthOrHeight);
}

glm::vec2 Canvas::size() const { return pixelRect().size() / scaleFactor(); }

void Canvas::PlaceRoot() {
    Transform& root = transform();
    float scale = scaleFactor();
    Camera* camera = renderingCamera();
    if (!camera) {
        root.SetPosition({pixelRect().center(), 0.0f});
        root.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    } else {
        // One canvas unit spans scale pixels of the viewport at the plane distance.
        Rect pixels = camera->pixelRect();
        float viewHeight = camera->orthographic()
                               ? 2.0f * camera->orthographicSize()
                               : 2.0f * m_planeDistance * std::tan(glm::radians(camera->fieldOfView()) * 0.5f);
        scale *= pixels.height > 0.0f ? viewHeight / pixels.height : 1.0f;
        const Transform& eye = camera->transform();
        root.SetPosition(eye.position() + eye.rotation() * glm::vec3(0.0f, 0.0f, m_planeDistance));
        root.SetRotation(eye.rotation());
    }
    glm::vec3 parentScale = root.parent() ? root.parent()->lossyScale() : glm::vec3(1.0f);
    root.SetLocalScale(glm::vec3(scale) / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)));
}

void Canvas::UpdateLayout() {
    if (!isRootCanvas()) return;
    PlaceRoot();
    LayOut(transform(), std::nullopt);
}

glm::vec2 Canvas::WorldToScreenPoint(glm::vec3 world) const {
    if (Camera* camera = renderingCamera()) return glm::vec2(camera->WorldToScreenPoint(world));
    return glm::vec2(world);
}

}  // namespace engine
