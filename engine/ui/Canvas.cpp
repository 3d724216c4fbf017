/*
 * Turns the screen or a camera's viewport into the pose of a UI root. The covered area in pixels
 * and the reference resolution give the scale factor, and PlaceRoot derives position, rotation and
 * scale from these before the layout pass runs on what lies below. Size and scale are worked out
 * from the current fields and screen on each call, so a resize needs no notification. Enabled
 * canvases are kept in one shared list.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/math/ExpLog.h"
#include "engine/core/math/Trig.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// 2^lerp(log2 widthRatio, log2 heightRatio, match). Every canvas asks it many times a frame with the
// same few ratios, so the last answer is kept: a pure function, the cache changes no result.
float MatchedScale(float widthRatio, float heightRatio, float match) {
    // A scale of 0 marks the cache as still empty. Ratios 2 and 1 with match 0.5 have logs 1 and
    // 0, which blend to 0.5 and give 2^0.5, about 1.41.
    struct Answer {
        float widthRatio = 0.0f, heightRatio = 0.0f, match = 0.0f, scale = 0.0f;
    };
    static Answer last;
    if (widthRatio != last.widthRatio || heightRatio != last.heightRatio || match != last.match || last.scale == 0.0f) {
        const float byWidth = math::Log2(widthRatio), byHeight = math::Log2(heightRatio);
        last = {widthRatio, heightRatio, match, math::Exp2(byWidth + (byHeight - byWidth) * match)};
    }
    return last.scale;
}

// Compares bytes, not values: 0.0f and -0.0f count as different, and a NaN equals an identical
// NaN. T must have no padding, whose bytes could differ.
template <class T>
bool SameBits(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

// Sets the root's pose only where it differs, so an unmoved canvas keeps every world matrix below it
// cached (the event system and the layout place the roots each frame). The same arithmetic as
// Transform::SetPosition / SetRotation / SetLocalScale.
void PlacePose(Transform& root, glm::vec3 position, glm::quat rotation, glm::vec3 localScale) {
    Transform* parent = root.parent();
    glm::vec3 localPosition = parent ? parent->InverseTransformPoint(position) : position;
    if (!SameBits(localPosition, root.localPosition())) root.SetLocalPosition(localPosition);
    glm::quat localRotation = parent ? glm::inverse(parent->rotation()) * rotation : rotation;
    if (!SameBits(localRotation, root.localRotation())) root.SetLocalRotation(localRotation);
    if (!SameBits(localScale, root.localScale())) root.SetLocalScale(localScale);
}

std::vector<Ref<Canvas>>& Active() {
    static std::vector<Ref<Canvas>> active;
    return active;
}

}  // namespace

void Canvas::Awake() { EnsureRectTransform(gameObject()); }

void Canvas::OnEnable() { Active().emplace_back(this); }

void Canvas::OnDisable() { std::erase(Active(), Ref<Canvas>(this)); }

const std::vector<Ref<Canvas>>& Canvas::ActiveCanvases() {
    // Pruned on each call, before the list is handed out. The caller gets the live list, so
    // enabling or disabling a canvas while looping over it changes it underneath.
    std::erase_if(Active(), [](const Ref<Canvas>& ref) { return !ref; });  // from a world that is gone
    return Active();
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
    // An empty area or reference would lead to a division by zero or the log of zero below, so the
    // scale is then 1.
    if (pixels.width <= 0.0f || pixels.height <= 0.0f || m_referenceResolution.x <= 0.0f || m_referenceResolution.y <= 0.0f)
        return 1.0f;
    const float widthRatio = pixels.width / m_referenceResolution.x, heightRatio = pixels.height / m_referenceResolution.y;
    // A 1440x1920 screen with a 720x1280 reference has ratios 2 and 1.5; the factor is 1.5 and the
    // canvas measures 960x1280 units.
    if (m_screenMatchMode == ScreenMatchMode::Expand) return std::min(widthRatio, heightRatio);
    return MatchedScale(widthRatio, heightRatio, m_matchWidthOrHeight);
}

glm::vec2 Canvas::size() const { return pixelRect().size() / scaleFactor(); }

void Canvas::PlaceRoot() {
    Transform& root = transform();
    float scale = scaleFactor();
    Camera* camera = renderingCamera();
    glm::vec3 position;
    glm::quat rotation;
    if (!camera) {
        position = {pixelRect().center(), 0.0f};
        rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    } else {
        // One canvas unit spans scale pixels of the viewport at the plane distance.
        Rect pixels = camera->pixelRect();
        // Height of the view in world units; dividing by the viewport's pixels gives world units
        // per pixel. With orthographic size 5 and 1000 pixels, that is 10 / 1000 = 0.01, so a
        // scale of 2 becomes 0.02.
        float viewHeight = camera->orthographic()
                               ? 2.0f * camera->orthographicSize()
                               : 2.0f * m_planeDistance * math::Tan(glm::radians(camera->fieldOfView()) * 0.5f);
        scale *= pixels.height > 0.0f ? viewHeight / pixels.height : 1.0f;
        const Transform& eye = camera->transform();
        position = eye.position() + eye.rotation() * glm::vec3(0.0f, 0.0f, m_planeDistance);
        rotation = eye.rotation();
    }
    // Dividing by the parent's scale cancels it: under a parent scaled by 2, a wanted scale of 1
    // is stored as 0.5. The floor of 1e-6 prevents division by zero when a parent is flattened.
    glm::vec3 parentScale = root.parent() ? root.parent()->lossyScale() : glm::vec3(1.0f);
    PlacePose(root, position, rotation, glm::vec3(scale) / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)));
}

void Canvas::UpdateLayout() {
    if (!isRootCanvas()) return;
    PlaceRoot();
    LayoutPass::Run(transform());
}

glm::vec2 Canvas::WorldToScreenPoint(glm::vec3 world) const {
    if (Camera* camera = renderingCamera()) return glm::vec2(camera->WorldToScreenPoint(world));
    // An overlay's world units are already screen pixels, so dropping z is enough.
    return glm::vec2(world);
}

}  // namespace engine
