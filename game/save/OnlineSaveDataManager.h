#pragma once
// OnlineSaveDataManager: the online save account (sign-in, registration, upload and download of the
// stored save record). This game has no online backend: every sign-in fails at once, registration
// never completes, and upload, download and reset do nothing, so play always runs on the local save.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"
#include "game/base/Singleton.h"

namespace vellomir {

class AccountScreen;

class OnlineSaveDataManager : public Singleton<OnlineSaveDataManager> {
public:
    // Receives the downloaded save record: the UTF-8 bytes of its stored Base64 text.
    using CompleteCallback = std::function<void(const engine::crypto::Bytes& src)>;
    // Receives whether the failure was a cancellation (never, here).
    using FaultedCallback = std::function<void(bool)>;
    using EntryCallback = std::function<void(const std::string& email, const std::string& password)>;

    bool IsSignIn() const { return false; }
    // True while an online operation holds the screen.
    bool IsLoaded() const { return m_isLoaded; }

    // Signs in (and with isLoad downloads the record). Offline: onFaulted(false) before returning.
    void SignIn(std::string_view email, std::string_view password, bool isLoad, CompleteCallback onComplete,
                FaultedCallback onFaulted);
    // Registers an account. Offline: nothing happens and onComplete is never called.
    void Entry(std::string_view email, std::string_view password, EntryCallback onComplete);
    // Uploads a stored save record. Offline: nothing.
    void Save(std::string_view dst);
    // Deletes the online record. Offline: nothing.
    void Reset();

    // The message for a failed online operation's error code.
    void ShowErrorDialog(int error);
    // The message for a failed first sign-in at start.
    void ShowFirstSignInErrorDialog(int error);
    // The address message, or the password-length message.
    void ShowErrorEntry(bool isEmail);
    // True when the pair may make an account; otherwise shows why and returns false.
    bool CheckEntry(std::string_view email, std::string_view pass);

    // The overlays this manager locks and writes to; without one, messages go to the log.
    void UseScreen(std::shared_ptr<AccountScreen> screen) { m_screen = std::move(screen); }

private:
    void Lock();
    void UnLock();
    void ShowMessage(std::string_view text);

    bool m_isLoaded = false;
    std::shared_ptr<AccountScreen> m_screen;
};

}  // namespace vellomir
