/*
 * Turns pointer events into a pressed state, a tint and calls to the click handlers. Changes of
 * state end in RefreshTint, so the graphic follows them. Enabled buttons also sit in one static
 * list, joined in OnEnable and left in OnDisable.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ClickEvent::Invoke() const {
    std::vector<Handler> handlers = m_handlers;
    for (const Handler& handler : handlers) handler();
}

namespace {
std::vector<Ref<Button>>& Shown() {
    static std::vector<Ref<Button>> shown;
    return shown;
}
}  // namespace

void Button::Awake() { EnsureRectTransform(gameObject()); }

void Button::OnEnable() {
    Shown().emplace_back(this);
    RefreshTint();
}

const std::vector<Ref<Button>>& Button::ShownButtons() {
    std::erase_if(Shown(), [](const Ref<Button>& ref) { return !ref; });  // from a world that is gone
    return Shown();
}

Graphic* Button::targetGraphic() const {
    if (Graphic* graphic = m_targetGraphic.Get()) return graphic;
    return gameObject().GetComponent<Graphic>();
}

void Button::SetInteractable(bool interactable) {
    m_interactable = interactable;
    // Drops a press under way, so enabling the button again does not show it as still held.
    if (!interactable) m_pressed = false;
    RefreshTint();
}

void Button::RefreshTint() {
    Graphic* graphic = targetGraphic();
    if (!graphic) return;
    // Disabled wins over pressed.
    graphic->SetTint(!m_interactable ? m_disabledColor : m_pressed ? m_pressedColor : m_normalColor);
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!m_interactable) return;
    m_pressed = true;
    RefreshTint();
}

void Button::OnPointerUp(const PointerEventData&) {
    m_pressed = false;
    RefreshTint();
}

// Does not test m_pressed: in Click, OnPointerUp has already cleared it by now.
void Button::OnPointerClick(const PointerEventData&) {
    if (m_interactable && isActiveAndEnabled()) m_onClick.Invoke();
}

void Button::OnDisable() {
    std::erase(Shown(), Ref<Button>(this));
    m_pressed = false;
    RefreshTint();
}

// On a button that is not interactable this runs no handler and only refreshes the tint.
void Button::Click() {
    PointerEventData event;
    OnPointerDown(event);
    OnPointerUp(event);
    OnPointerClick(event);
}

}  // namespace engine
