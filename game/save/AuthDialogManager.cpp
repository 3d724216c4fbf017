/*
 * Runs the account dialog through a view, a message screen and a tutorial callback, each optional:
 * an unset one turns its step into a no-op. A press of OK reads both texts and hands them with
 * callbacks to OnlineSaveDataManager. What comes back is stored through SaveDataManager before the
 * dialog hides and reports success.
 */
#include "game/save/AuthDialogManager.h"

#include <string>

#include "game/save/AccountMessages.h"
#include "game/save/AccountScreen.h"
#include "game/save/AuthDialogView.h"
#include "game/save/OnlineSaveDataManager.h"
#include "game/save/SaveDataManager.h"

namespace vellomir {

bool AuthDialogManager::IsOpen() const { return m_view && m_view->IsShown(); }

void AuthDialogManager::Show(bool isEntry) {
    m_isEntry = isEntry;
    if (m_view) m_view->SetShown(true);
}

void AuthDialogManager::Start() {
    if (m_view) m_view->ResetFields();
}

// The tint is only a hint, refreshed each update; OnPushOK tests both fields again itself.
void AuthDialogManager::Update() {
    if (m_view) m_view->TintOK(!m_view->Email().empty() && !m_view->Password().empty());
}

void AuthDialogManager::OnPushOK() {
    if (!m_view || IsMessageShown()) return;
    const std::string email = m_view->Email();
    const std::string password = m_view->Password();
    if (email.empty() || password.empty()) return;
    // The callbacks may come long after this press: each reaches the managers afresh.
    if (m_isEntry) {
        OnlineSaveDataManager::I()->Entry(email, password, [](const std::string& mail, const std::string& pass) {
            SaveDataManager& save = *SaveDataManager::I();
            save.onlineSaveDataMailAddress() = mail;
            save.onlineSaveDataPassword() = pass;
            // Save encodes the record as it stands, so both texts must be set first; true also
            // offers it to the online save.
            save.Save(true);
            AuthDialogManager& dialog = *AuthDialogManager::I();
            dialog.Hide();
            dialog.ShowMessage(AccountMessages::ENTRY_COMPLETE);
        });
        return;
    }
    // A failure leaves the dialog open and only sets the tutorial up. Offline, that callback runs
    // before this call returns.
    OnlineSaveDataManager::I()->SignIn(
        email, password, true,
        [](const engine::crypto::Bytes& src) {
            // Replaces and reloads the record first, so the tutorial setup runs after the progress
            // has changed.
            SaveDataManager::I()->SaveOnlineLoadData(src);
            AuthDialogManager& dialog = *AuthDialogManager::I();
            dialog.SetupTutorial();
            dialog.Hide();
            dialog.ShowMessage(AccountMessages::DOWNLOAD_COMPLETE);
        },
        [](bool) { AuthDialogManager::I()->SetupTutorial(); });
}

void AuthDialogManager::OnPushClose() {
    if (IsMessageShown()) return;
    Hide();
}

bool AuthDialogManager::IsMessageShown() const { return m_screen && m_screen->IsMessageShown(); }

void AuthDialogManager::Hide() {
    if (m_view) m_view->SetShown(false);
}

void AuthDialogManager::ShowMessage(std::string_view text) {
    if (m_screen) m_screen->ShowMessage(text);
}

void AuthDialogManager::SetupTutorial() {
    if (m_setupTutorial) m_setupTutorial();
}

}  // namespace vellomir
