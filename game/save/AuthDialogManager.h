#pragma once
// AuthDialogManager: the online save account dialog, for registering (entry) or signing in.
// No screen of this game opens it, since there is no online backend; it is kept working for one.
#include <functional>
#include <memory>

#include "game/base/Singleton.h"

namespace vellomir {

class AccountScreen;
class AuthDialogView;

class AuthDialogManager : public Singleton<AuthDialogManager> {
public:
    bool IsOpen() const;
    // Shows the dialog for a registration (isEntry) or a sign-in.
    void Show(bool isEntry);
    // Registers or signs in with the two texts; nothing while a message is shown or a field is empty.
    void OnPushOK();
    // Hides the dialog unless a message is shown.
    void OnPushClose();

    void UseView(std::shared_ptr<AuthDialogView> view) { m_view = std::move(view); }
    void UseScreen(std::shared_ptr<AccountScreen> screen) { m_screen = std::move(screen); }
    // Sets the tutorial runner up again after a sign-in (the application passes the tutorial manager's Setup).
    void UseTutorialSetup(std::function<void()> setupTutorial) { m_setupTutorial = std::move(setupTutorial); }

protected:
    void Start() override;
    void Update() override;

private:
    bool IsMessageShown() const;
    void Hide();
    void ShowMessage(std::string_view text);
    void SetupTutorial();

    bool m_isEntry = false;
    std::shared_ptr<AuthDialogView> m_view;
    std::shared_ptr<AccountScreen> m_screen;
    std::function<void()> m_setupTutorial;
};

}  // namespace vellomir
