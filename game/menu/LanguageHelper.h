#pragma once
// LanguageHelper: the language chooser. Its four buttons call OnClick with 0 to 3 (Japanese,
// English, traditional and simplified Chinese); the saved language is marked whenever it shows, and
// Return or Escape picks it (keeps the language and closes the chooser).
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace vellomir {

class LanguageHelper : public engine::Component {
public:
    static constexpr int LANGUAGE_COUNT = 4;

    // Saves the language (on this device only) and hides the chooser; every label shows the new
    // language from the next frame on.
    void OnClick(int language);
    // Marks the button of the language the texts show (English for a saved index outside the four)
    // and lets the keys press it.
    void MarkSaved();

    // --- Set in the scene: each button's mark and the button, by language index ---
    std::array<engine::Ref<engine::GameObject>, LANGUAGE_COUNT> m_marks;
    std::array<engine::Ref<engine::Button>, LANGUAGE_COUNT> m_buttons;

protected:
    void OnEnable() override { MarkSaved(); }
};

}  // namespace vellomir
