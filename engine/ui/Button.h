#pragma once
// Button: calls its click handlers when pressed and released over it while interactable.
// Its target graphic (the Graphic on its object unless set) shows the state by a tint:
// normal, pressed, disabled. The tint is separate from the graphic's own colour, so colour
// animations and the button never overwrite each other.
//
//   auto& start = obj.AddComponent<Button>();
//   start.onClick().AddListener([] { StageManager::I().OnPushStart(); });
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/render/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

// A list of handlers with no arguments.
class ClickEvent {
public:
    using Handler = std::function<void()>;
    void AddListener(Handler handler) { m_handlers.push_back(std::move(handler)); }
    void RemoveAllListeners() { m_handlers.clear(); }
    int listenerCount() const { return static_cast<int>(m_handlers.size()); }
    // Calls every handler in the order added (a copy, so handlers may add or remove listeners).
    void Invoke() const;

private:
    std::vector<Handler> m_handlers;
};

class Button : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    ClickEvent& onClick() { return m_onClick; }
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { m_targetGraphic = graphic; }
    bool isPressed() const { return m_pressed; }

    // Presses and releases the button as a finger would (tests, keyboard shortcuts).
    void Click();
    // Marks the button as what a key's command presses while a finger could press it (see Shortcuts),
    // or, with false, no longer.
    void AnswerCommand(Command command, bool answers = true) {
        const unsigned bit = 1u << static_cast<unsigned>(command);
        m_commands = answers ? m_commands | bit : m_commands & ~bit;
    }
    bool Answers(Command command) const { return (m_commands & (1u << static_cast<unsigned>(command))) != 0; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Every button that is enabled and active, in the order they were shown: what a screen reader
    // (the bot) looks through instead of searching the world. Interactable or not; check.
    static const std::vector<Ref<Button>>& ShownButtons();

    bool m_interactable = true;
    Ref<Graphic> m_targetGraphic;
    Color m_normalColor = colors::WHITE;
    Color m_pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color m_disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    unsigned m_commands = 0;  // bits of the Commands it answers

private:
    void RefreshTint();
    ClickEvent m_onClick;
    bool m_pressed = false;
};

}  // namespace engine
