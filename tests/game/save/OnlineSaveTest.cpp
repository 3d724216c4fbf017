/*
 * Exercises the online save, the account dialog and the login form with no server behind them. All
 * three components sit on one object in a bare world and talk to fakes: a screen that records
 * locks and messages, and views whose fields the tests fill in by hand. Input reaches a view
 * first, and the component then reads it either on the next Frame or when a button handler is
 * called. Offline, sign-in reports failure immediately and registration does not complete.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/save/AccountMessages.h"
#include "game/save/AccountScreen.h"
#include "game/save/AuthDialogManager.h"
#include "game/save/AuthDialogView.h"
#include "game/save/LoginFormView.h"
#include "game/save/OnlineSaveDataManager.h"
#include "game/save/UILoginHelper.h"

namespace vellomir {
namespace {

// Counts locks as a balance, so 0 means that every lock was released, not that none was taken.
// ShowMessage only records the text; a test sets messageOpen itself to act as if a message were
// still up.
struct RecordingScreen : AccountScreen {
    void Lock() override { ++locks; }
    void Unlock() override { --locks; }
    void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
    bool IsMessageShown() const override { return messageOpen; }

    int locks = 0;
    std::vector<std::string> messages;
    bool messageOpen = false;
};

// okUsable starts empty, so a test can tell a button never tinted from one tinted unusable.
struct FakeDialogView : AuthDialogView {
    bool IsShown() const override { return shown; }
    void SetShown(bool value) override { shown = value; }
    std::string Email() const override { return email; }
    std::string Password() const override { return password; }
    void ResetFields() override {
        email.clear();
        password.clear();
        ++resets;
    }
    void TintOK(bool usable) override { okUsable = usable; }

    bool shown = false;
    std::string email, password;
    int resets = 0;
    std::optional<bool> okUsable;
};

// The optionals stay empty until the form sets them, and a test can clear them to see whether a
// later frame touches the view.
struct FakeLoginView : LoginFormView {
    std::string UserName() const override { return userName; }
    std::string Password() const override { return password; }
    void SetAllEnabled(bool enabled) override { allEnabled = enabled; }
    void SetEntryEnabled(bool enabled) override { entryEnabled = enabled; }

    std::string userName, password;
    std::optional<bool> allEnabled, entryEnabled;
};

class OnlineSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& app = m_world.CreateObject("Application");
        m_online = &app.AddComponent<OnlineSaveDataManager>();
        m_dialog = &app.AddComponent<AuthDialogManager>();
        m_login = &app.AddComponent<UILoginHelper>();
        // The manager and the dialog share one screen, so messages from either land in the same
        // list.
        m_online->UseScreen(m_screen);
        m_dialog->UseScreen(m_screen);
        m_dialog->UseView(m_dialogView);
        m_dialog->UseTutorialSetup([this] { ++m_tutorialSetups; });
        m_login->UseView(m_loginView);
    }
    // Pending starts run before the update, so the first Frame also starts the components added in
    // SetUp.
    void Frame() {
        m_world.StartPending();
        m_world.Update();
    }

    engine::World m_world;
    std::shared_ptr<RecordingScreen> m_screen = std::make_shared<RecordingScreen>();
    std::shared_ptr<FakeDialogView> m_dialogView = std::make_shared<FakeDialogView>();
    std::shared_ptr<FakeLoginView> m_loginView = std::make_shared<FakeLoginView>();
    OnlineSaveDataManager* m_online = nullptr;
    AuthDialogManager* m_dialog = nullptr;
    UILoginHelper* m_login = nullptr;
    int m_tutorialSetups = 0;
};

TEST_F(OnlineSaveTest, SignInFailsAtOnceAndNothingElseHappens) {
    std::optional<bool> faulted;
    bool completed = false;
    m_online->SignIn("a@b", "12345678", true, [&](const engine::crypto::Bytes&) { completed = true; },
                     [&](bool flag) { faulted = flag; });
    // Comparing the optional with false also proves the callback ran, as an empty one would not be
    // equal.
    EXPECT_EQ(faulted, false);
    // Without a failure callback the call must still return normally.
    m_online->SignIn("a@b", "12345678", false, [&](const engine::crypto::Bytes&) { completed = true; }, nullptr);
    m_online->Entry("a@b", "12345678", [&](const std::string&, const std::string&) { completed = true; });
    m_online->Save("stored");
    m_online->Reset();
    EXPECT_FALSE(completed);
    EXPECT_FALSE(m_online->IsSignIn());
    EXPECT_FALSE(m_online->IsLoaded());
    EXPECT_EQ(m_screen->locks, 0);
    EXPECT_TRUE(m_screen->messages.empty());
}

TEST_F(OnlineSaveTest, CheckEntryShowsWhatIsWrong) {
    struct Case { std::string email, pass; bool ok; std::string_view message; };
    const std::vector<Case> cases = {
        {"player@example.com", "12345678", true, {}},
        {"a@b@c", "12345678", false, AccountMessages::INVALID_EMAIL},
        {"player@example.com", "1234567", false, AccountMessages::PASSWORD_TOO_SHORT},
        {"player@example.com", "1234,5678", false, AccountMessages::INVALID_PASSWORD},
    };
    for (const Case& c : cases) {
        m_screen->messages.clear();
        EXPECT_EQ(m_online->CheckEntry(c.email, c.pass), c.ok) << c.email << " / " << c.pass;
        // The whole list is compared, so a second message or one on a valid entry fails too.
        EXPECT_EQ(m_screen->messages, c.ok ? std::vector<std::string>{} : std::vector<std::string>{std::string(c.message)});
    }
    m_screen->messages.clear();
    m_online->ShowErrorDialog(9);
    m_online->ShowFirstSignInErrorDialog(14);
    EXPECT_EQ(m_screen->messages, (std::vector<std::string>{"通信エラーが\n発生しました。",
                                                            "サーバーに\nデータがありません\n再登録が必要です。"}));
}

// OK acts only when both fields are filled and no message is open; Close too is held back by an
// open message. Each blocked press is followed by a check that the tutorial setup count has not
// moved.
TEST_F(OnlineSaveTest, DialogWaitsForBothFieldsAndForTheMessageToClose) {
    Frame();
    // The first frame starts the dialog, which clears the fields once. They are therefore filled
    // only afterwards.
    EXPECT_EQ(m_dialogView->resets, 1);
    m_dialog->Show(false);
    EXPECT_TRUE(m_dialog->IsOpen());

    m_dialogView->email = "player@example.com";
    Frame();
    EXPECT_EQ(m_dialogView->okUsable, false);
    m_dialog->OnPushOK();
    EXPECT_EQ(m_tutorialSetups, 0);

    m_dialogView->password = "12345678";
    Frame();
    EXPECT_EQ(m_dialogView->okUsable, true);
    m_screen->messageOpen = true;
    m_dialog->OnPushOK();
    m_dialog->OnPushClose();
    EXPECT_EQ(m_tutorialSetups, 0);
    EXPECT_TRUE(m_dialog->IsOpen());

    m_screen->messageOpen = false;
    m_dialog->OnPushOK();  // offline: the sign-in fails, the tutorial is set up again, the dialog stays
    EXPECT_EQ(m_tutorialSetups, 1);
    EXPECT_TRUE(m_dialog->IsOpen());
    m_dialog->OnPushClose();
    EXPECT_FALSE(m_dialog->IsOpen());
}

// Unlike a failed sign-in, a registration that does not complete leaves the tutorial alone. No
// Frame runs here, so OnPushOK has to read the fields itself.
TEST_F(OnlineSaveTest, RegistrationNeverCompletesOffline) {
    m_dialog->Show(true);
    m_dialogView->email = "player@example.com";
    m_dialogView->password = "12345678";
    m_dialog->OnPushOK();
    EXPECT_TRUE(m_dialog->IsOpen());
    EXPECT_TRUE(m_screen->messages.empty());
    EXPECT_EQ(m_tutorialSetups, 0);
}

// Length is counted in characters: four kana are enough, while two are refused although they take
// 6 bytes in UTF-8.
TEST_F(OnlineSaveTest, LoginEntryButtonNeedsANameAndFourCharacters) {
    struct Case { std::string userName, password; bool enabled; };
    const std::vector<Case> cases = {
        {"", "12345", false}, {"me", "123", false}, {"me", "1234", true}, {"me", "あいうえ", true}, {"me", "あい", false},
    };
    m_login->Setup();
    EXPECT_EQ(m_loginView->allEnabled, true);
    for (const Case& c : cases) {
        m_loginView->userName = c.userName;
        m_loginView->password = c.password;
        Frame();
        EXPECT_EQ(m_loginView->entryEnabled, c.enabled) << c.userName << " / " << c.password;
    }
    m_login->DisableAll();
    EXPECT_TRUE(m_login->isPushEntry());
    EXPECT_EQ(m_loginView->allEnabled, false);
    // Emptied so that any call during the next frame would show, even one setting the same value
    // as before.
    m_loginView->entryEnabled.reset();
    Frame();
    EXPECT_FALSE(m_loginView->entryEnabled);  // frozen: the form is left as it is
    m_login->EnableAll();
    EXPECT_FALSE(m_login->isPushEntry());
}

}  // namespace
}  // namespace vellomir
