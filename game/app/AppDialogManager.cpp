/*
 * Shows and hides the message box through its canvas, setting the label on opening.
 */
#include "game/app/AppDialogManager.h"

namespace vellomir {

void AppDialogManager::Show(std::string text) {
    ShowOverlay(m_root, true);
    if (engine::Text* label = m_text.Get()) label->SetText(std::move(text));
}

void AppDialogManager::OnPushClose() {
    ShowOverlay(m_root, false);
}

}  // namespace vellomir
