/*
 * Edits UTF-8 text by whole characters: an edit splits m_text into code points, changes that list
 * at m_caret, joins it again and calls Changed, which tells the listeners and redraws. The caret
 * is an index into that list, from 0 to its length. Focus lives in EventSystem, so Update compares
 * it with m_wasFocused to notice when it has gone and end the edit.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// One string per code point, so "aé", three bytes long, gives two entries and the caret can never
// land inside a character.
std::vector<std::string> CodePoints(const std::string& text) {
    std::vector<std::string> points;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t start = i;
        NextCodePoint(text, i);
        points.push_back(text.substr(start, i - start));
    }
    return points;
}

std::string Join(const std::vector<std::string>& points, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count && i < points.size(); ++i) text += points[i];
    return text;
}

}  // namespace

void InputField::Awake() {
    EnsureRectTransform(gameObject());
    // A copy of a field brings its caret along; a new field makes one.
    Transform* existing = transform().Find("Caret");
    Image* image = existing ? existing->gameObject().GetComponent<Image>() : nullptr;
    // A child named "Caret" that has no Image does not count, and a new one is made.
    if (!image) {
        GameObject& caret = GameObject::Create("Caret", &transform());
        caret.SetLayer(gameObject().layer());
        image = &caret.AddComponent<Image>();
    }
    // The caret must not take hits meant for what lies under it.
    image->SetRaycastTarget(false);
    m_caretImage = image;
    image->gameObject().SetActive(false);
    m_caret = static_cast<int>(CodePoints(m_text).size());
}

bool InputField::isFocused() const { return EventSystem::currentSelected() == &gameObject(); }

void InputField::ActivateInputField() {
    if (m_interactable) EventSystem::SetSelectedGameObject(&gameObject());
}

void InputField::DeactivateInputField() {
    if (isFocused()) EventSystem::SetSelectedGameObject(nullptr);
}

void InputField::SetText(std::string text) {
    auto points = CodePoints(text);
    if (m_characterLimit > 0 && static_cast<int>(points.size()) > m_characterLimit) {
        points.resize(static_cast<std::size_t>(m_characterLimit));
        text = Join(points, points.size());
    }
    // Setting the same text, compared after the cut, calls no handlers and leaves the caret where
    // it was.
    if (text == m_text) return;
    m_text = std::move(text);
    m_caret = static_cast<int>(points.size());
    Changed();
}

bool InputField::Accepts(char32_t c) const {
    // Control characters, line breaks among them, are refused for every content type.
    if (c < 0x20 || c == 0x7F) return false;
    switch (m_contentType) {
        // Digits only: a minus sign is refused as well.
        case ContentType::IntegerNumber: return c >= U'0' && c <= U'9';
        case ContentType::Alphanumeric:
            return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
        default: return true;
    }
}

void InputField::OnPointerDown(const PointerEventData&) {
    if (m_interactable) ActivateInputField();
}

// Refused characters are skipped, but reaching the limit ends the input. With limit 5,
// Alphanumeric, text "abc" and the caret at 1, typing "x-yz" drops the dash, takes x and y and
// stops at z: "axybc" with the caret at 3.
void InputField::OnTextInput(std::string_view utf8) {
    if (!m_interactable) return;
    auto points = CodePoints(m_text);
    std::vector<std::string> inserted;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t start = i;
        if (!Accepts(NextCodePoint(utf8, i))) continue;
        if (m_characterLimit > 0 && static_cast<int>(points.size() + inserted.size()) >= m_characterLimit) break;
        inserted.emplace_back(utf8.substr(start, i - start));
    }
    if (inserted.empty()) return;
    // Relies on m_caret being no greater than the number of characters, which SetText and the
    // edits here maintain.
    points.insert(points.begin() + m_caret, inserted.begin(), inserted.end());
    m_caret += static_cast<int>(inserted.size());
    m_text = Join(points, points.size());
    Changed();
}

void InputField::OnEditKey(EditKey key) {
    auto points = CodePoints(m_text);
    int count = static_cast<int>(points.size());
    switch (key) {
        case EditKey::Backspace:
            if (m_caret == 0) return;
            // The caret steps back first, then the character it now precedes goes: "abc" with the
            // caret at 2 becomes "ac" with the caret at 1.
            points.erase(points.begin() + --m_caret);
            break;
        case EditKey::Delete:
            if (m_caret >= count) return;
            points.erase(points.begin() + m_caret);
            break;
        // Caret moves return without Changed because the text is the same; the next Update shows
        // the new place.
        case EditKey::Left: m_caret = std::max(0, m_caret - 1); return;
        case EditKey::Right: m_caret = std::min(count, m_caret + 1); return;
        case EditKey::Home: m_caret = 0; return;
        case EditKey::End: m_caret = count; return;
        case EditKey::Enter:
        // Focus is dropped first, so onEndEdit handlers already see the field unfocused. Escape
        // keeps the typed text, just as Enter does.
        case EditKey::Escape: DeactivateInputField(); EndEdit(); return;
    }
    m_text = Join(points, points.size());
    Changed();
}

void InputField::Changed() {
    // Runs over a copy, so a handler may add or remove handlers. One that calls SetText changes
    // what the handlers after it receive.
    auto handlers = onValueChanged;
    for (const auto& handler : handlers) handler(m_text);
    RefreshView();
}

void InputField::EndEdit() {
    // Cleared before the handlers run, so the next Update does not end the same edit again.
    m_wasFocused = false;
    auto handlers = onEndEdit;
    for (const auto& handler : handlers) handler(m_text);
}

// Ends the edit at once instead of leaving it for Update to notice.
void InputField::OnDisable() {
    if (isFocused()) {
        DeactivateInputField();
        EndEdit();
    }
}

std::string InputField::Displayed() const {
    if (m_contentType != ContentType::Password) return m_text;
    // One star per character, not per byte, to match the caret's count.
    return std::string(CodePoints(m_text).size(), '*');
}

void InputField::Update() {
    bool focused = isFocused();
    if (m_wasFocused && !focused) EndEdit();
    m_wasFocused = focused;
    RefreshView();
}

void InputField::RefreshView() {
    Text* label = m_textComponent.Get();
    if (label) label->SetText(Displayed());
    // Focus hides the placeholder even while the text is empty.
    if (Graphic* placeholder = m_placeholder.Get()) placeholder->gameObject().SetActive(m_text.empty() && !isFocused());
    Image* caret = m_caretImage.Get();
    if (!caret) return;
    // Lit for the first half of every second.
    bool blinkOn = std::fmod(Time::timeAsDouble(), 1.0) < 0.5;
    caret->gameObject().SetActive(isFocused() && blinkOn && label);
    if (!label) return;
    // The caret stands after the characters before it, on the label's first line.
    std::string before = m_contentType == ContentType::Password ? std::string(static_cast<std::size_t>(m_caret), '*')
                                                                : Join(CodePoints(m_text), static_cast<std::size_t>(m_caret));
    float scale = label->PixelScale();
    // Dividing by the pixel scale brings the measured width into the rectangle's units: 90 at
    // scale 2 puts the caret 45 along.
    float width = TextRasterizer::Current().Measure(label->Font(), before).x / scale;
    float height = static_cast<float>(label->fontSize()) * 1.2f;
    Rect area = label->rectTransform().rect();
    RectTransform& caretRect = caret->rectTransform();
    // The width is 8% of the height but at least 2: font size 20 gives height 24 and width 2, size
    // 40 gives 48 and 3.84.
    caretRect.SetSize({std::max(2.0f, height * 0.08f), height});
    glm::vec3 labelPosition = label->transform().localPosition();
    // Adds the label's local position to its rectangle, which fits the caret only while both have
    // the same parent.
    caretRect.transform().SetLocalPosition({labelPosition.x + area.x + width, labelPosition.y + area.center().y, 0.0f});
    caret->SetColor(label->color());
}

}  // namespace engine
