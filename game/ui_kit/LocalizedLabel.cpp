/*
 * Writes the text from a stored source function to the object's Text and remembers the language
 * used. Enabling and updating compare that language with the current one, so once a text is shown
 * the source is asked again only after a change, a new source or a direct Refresh.
 */
#include "game/ui_kit/LocalizedLabel.h"

#include "engine/core/GameObject.h"
#include "game/services/Production.h"

namespace vellomir::ui {

void LocalizedLabel::SetSource(Source source) {
    m_source = std::move(source);
    Refresh();
}

void LocalizedLabel::Refresh() {
    engine::Text* text = gameObject().GetComponent<engine::Text>();
    // m_isShown stays false on this path, so RefreshIfChanged tries again each frame until both a
    // Text and a source exist.
    if (!text || !m_source) return;
    m_language = Production::Language();
    text->SetText(m_source(m_language));
    m_isShown = true;
}

void LocalizedLabel::RefreshIfChanged() {
    if (!m_isShown || Production::Language() != m_language) Refresh();
}

engine::Text& Localize(engine::Text& text, LocalizedLabel::Source source) {
    LocalizedLabel* label = text.gameObject().GetComponent<LocalizedLabel>();
    // One label per text: localizing a text again replaces the source of the label it has.
    if (!label) label = &text.gameObject().AddComponent<LocalizedLabel>();
    label->SetSource(std::move(source));
    return text;
}

engine::Text& Localize(engine::Text& text, std::string_view (*key)(int)) {
    return Localize(text, [key](int language) { return std::string(key(language)); });
}

}  // namespace vellomir::ui
