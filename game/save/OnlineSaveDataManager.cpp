/*
 * Answers account requests without a backend and turns account problems into player messages.
 * SignIn reports failure at once, while Entry, Save and Reset do nothing, so callers must not wait
 * for an answer from them. The error methods choose a text from AccountMessages, and ShowMessage
 * sends it to the screen or, when none is set, to the log.
 */
#include "game/save/OnlineSaveDataManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/save/AccountCheck.h"
#include "game/save/AccountMessages.h"
#include "game/save/AccountScreen.h"

namespace vellomir {

void OnlineSaveDataManager::SignIn(std::string_view, std::string_view, bool, CompleteCallback,
                                   FaultedCallback onFaulted) {
    // Runs inside the caller's own call, so the caller must be ready for it before SignIn returns;
    // an empty callback is skipped.
    if (onFaulted) onFaulted(false);
}

void OnlineSaveDataManager::Entry(std::string_view, std::string_view, EntryCallback) {}

void OnlineSaveDataManager::Save(std::string_view) {}

void OnlineSaveDataManager::Reset() {}

void OnlineSaveDataManager::ShowErrorDialog(int error) { ShowMessage(AccountMessages::ForError(error)); }

void OnlineSaveDataManager::ShowFirstSignInErrorDialog(int error) {
    ShowMessage(AccountMessages::ForFirstSignInError(error));
}

void OnlineSaveDataManager::ShowErrorEntry(bool isEmail) {
    ShowMessage(isEmail ? AccountMessages::INVALID_EMAIL : AccountMessages::PASSWORD_TOO_SHORT);
}

// Shows one message at most, for the first problem found: a bad address hides a short password.
bool OnlineSaveDataManager::CheckEntry(std::string_view email, std::string_view pass) {
    switch (CheckAccount(email, pass)) {
    case AccountProblem::None: return true;
    case AccountProblem::Email: ShowErrorEntry(true); return false;
    case AccountProblem::PasswordTooShort: ShowErrorEntry(false); return false;
    case AccountProblem::PasswordComma: ShowMessage(AccountMessages::INVALID_PASSWORD); return false;
    }
    // Reached only by a value outside the enum, which counts as a refusal.
    return false;
}

void OnlineSaveDataManager::Lock() {
    m_isLoaded = true;
    if (m_screen) m_screen->Lock();
}

void OnlineSaveDataManager::UnLock() {
    m_isLoaded = false;
    if (m_screen) m_screen->Unlock();
}

void OnlineSaveDataManager::ShowMessage(std::string_view text) {
    if (m_screen) {
        m_screen->ShowMessage(text);
    } else {
        engine::Log::Info("Online save: " + std::string(text));
    }
}

}  // namespace vellomir
