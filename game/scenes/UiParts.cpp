/*
 * Builds canvases, images and texts along one path. A private helper creates the object with its
 * layer and RectTransform, a second one sizes and places it, and the public function then adds and
 * sets up the component. The returned reference is to that component, so callers can go on
 * adjusting it or reach its object.
 */
#include "game/scenes/UiParts.h"

#include "engine/ui/RectTransform.h"
#include "game/app/App.h"
#include "game/base/AppLayer.h"

namespace vellomir {
namespace {

// A null parent is passed on as it is, which only MakeCanvas makes possible; the other makers take
// a reference and so need a parent.
engine::GameObject& MakeUiObject(const std::string& name, engine::Transform* parent) {
    engine::GameObject& object = engine::GameObject::Create(name, parent);
    object.SetLayer(AppLayerIndex(AppLayer::UI));
    engine::EnsureRectTransform(object);
    return object;
}

engine::RectTransform& Place(engine::GameObject& object, glm::vec2 size, glm::vec2 position) {
    engine::RectTransform& rect = engine::EnsureRectTransform(object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

}  // namespace

engine::Canvas& MakeCanvas(const std::string& name, engine::Transform* parent, int sortingOrder) {
    engine::GameObject& object = MakeUiObject(name, parent);
    engine::Canvas& canvas = object.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas.SetReferenceResolution({App::VIRTUAL_WIDTH, App::VIRTUAL_HEIGHT});
    // Fitting by height leaves the width to the screen: at 1080x2400 the canvas is 1280 units high
    // and 1280 * 1080 / 2400 = 576 wide, so a piece centred beyond 288 to either side would be cut
    // off.
    canvas.SetMatchWidthOrHeight(1.0f);
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
}

engine::Image& MakeFullScreenImage(const std::string& name, engine::Transform& parent, engine::Color color) {
    engine::GameObject& object = MakeUiObject(name, &parent);
    // Stretched rather than given a size, so the image follows its parent when that changes.
    engine::EnsureRectTransform(object).Stretch();
    engine::Image& image = object.AddComponent<engine::Image>();
    image.SetColor(color);
    return image;
}

engine::Image& MakeImage(const std::string& name, engine::Transform& parent, glm::vec2 size, glm::vec2 position,
                         engine::Color color) {
    engine::GameObject& object = MakeUiObject(name, &parent);
    Place(object, size, position);
    engine::Image& image = object.AddComponent<engine::Image>();
    image.SetColor(color);
    return image;
}

engine::Text& MakeText(const std::string& name, engine::Transform& parent, std::string text, int fontSize,
                       glm::vec2 size, glm::vec2 position) {
    engine::GameObject& object = MakeUiObject(name, &parent);
    Place(object, size, position);
    engine::Text& label = object.AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::Text::Alignment::MiddleCenter);
    // Labels let touches through; otherwise a text lying over a button would take the press meant
    // for it.
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace vellomir
