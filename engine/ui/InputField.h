#pragma once
// InputField: a line of typed text. A press on it takes the keyboard focus; typed text is inserted
// at the caret (a thin image child named "Caret" that blinks while focused), editing keys move it
// or delete. The text shows in its Text component (stars for passwords), the placeholder while
// it is empty. Losing the focus, or Enter, ends the edit.
//
//   auto& name = obj.AddComponent<InputField>();
//   name.SetTextComponent(&label); name.m_characterLimit = 12;
//   name.onEndEdit.push_back([](const std::string& text) { ... });
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

namespace engine {

class InputField : public Component, public PointerDownHandler, public TextInputHandler {
public:
    enum class ContentType { Standard = 0, Password = 1, IntegerNumber = 2, Alphanumeric = 3 };
    using TextHandler = std::function<void(const std::string&)>;

    const std::string& text() const { return m_text; }
    // Replaces the text (cut to the character limit); the caret goes to the end.
    void SetText(std::string text);
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    Text* textComponent() const { return m_textComponent.Get(); }
    void SetTextComponent(Text* text) { m_textComponent = text; }
    Graphic* placeholder() const { return m_placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder) { m_placeholder = placeholder; }

    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();
    // The caret as a count of characters (code points) before it.
    int caretPosition() const { return m_caret; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnTextInput(std::string_view utf8) override;
    void OnEditKey(EditKey key) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    std::string m_text;
    int m_characterLimit = 0;  // 0: no limit
    ContentType m_contentType = ContentType::Standard;
    bool m_interactable = true;
    Ref<Text> m_textComponent;
    Ref<Graphic> m_placeholder;
    std::vector<TextHandler> onValueChanged;
    std::vector<TextHandler> onEndEdit;

private:
    bool Accepts(char32_t c) const;
    void Changed();
    void EndEdit();
    void RefreshView();
    std::string Displayed() const;

    int m_caret = 0;
    bool m_wasFocused = false;
    Ref<Image> m_caretImage;
};

}  // namespace engine
