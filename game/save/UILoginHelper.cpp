/*
 * Passes the form's state between its view and its callers; without a view, the texts read as
 * empty and only the pushed flag changes.
 */
#include "game/save/UILoginHelper.h"

#include "game/save/AccountCheck.h"
#include "game/save/LoginFormView.h"

namespace vellomir {

std::string UILoginHelper::userName() const { return m_view ? m_view->UserName() : std::string(); }

std::string UILoginHelper::passward() const { return m_view ? m_view->Password() : std::string(); }

void UILoginHelper::EnableAll() {
    if (m_view) m_view->SetAllEnabled(true);
    m_isPushEntry = false;
}

void UILoginHelper::DisableAll() {
    if (m_view) m_view->SetAllEnabled(false);
    m_isPushEntry = true;
}

void UILoginHelper::Update() {
    // A frozen form is left alone, since the line below could switch its entry button on again.
    if (!m_view || m_isPushEntry) return;
    m_view->SetEntryEnabled(!userName().empty() && CountCharacters(passward()) >= PASSWORD_MIN_LENGTH);
}

}  // namespace vellomir
