/*
 * Reports key commands and checks which buttons they click, and in what order. Buttons are
 * registered for commands as they are made, and each click adds the button's name to one string.
 * The tests compare the whole string, so a missing, extra or misplaced click shows.
 */
#include "UiFixture.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Shortcuts.h"

using namespace engine;

namespace {

// Buttons that write their name into one log when clicked.
class ShortcutsTest : public UiTest {
protected:
    // An empty command list makes a button that only a finger can press. The listener keeps the
    // name pointer itself, so the text must outlive the button; the tests pass literals.
    Button& AddButton(const char* name, Transform& parent, glm::vec2 position, std::initializer_list<Command> commands) {
        Image& image = MakeImage(name, parent, position, {200, 80});
        auto& button = image.gameObject().AddComponent<Button>();
        button.onClick().AddListener([this, name] { clicked += std::string(clicked.empty() ? "" : " ") + name; });
        for (Command command : commands) button.AnswerCommand(command);
        return button;
    }
    void Press(Command command) {
        Input::ReportCommand(command);
        frame.Run();
        // Without this the command would still be reported in the next frame a test runs.
        Input::ClearCommands();
    }
    std::string clicked;
};

}  // namespace

TEST_F(ShortcutsTest, EachCommandPressesTheButtonThatAnswersIt) {
    auto& hud = MakeCanvas("Hud");
    AddButton("Pause", hud.transform(), {-200, 500}, {Command::Pause});
    AddButton("Start", hud.transform(), {0, -300}, {Command::Submit});
    AddButton("Plain", hud.transform(), {0, 0}, {});

    Press(Command::Submit);
    Press(Command::Pause);
    // No back button in reach: Escape pauses.
    Press(Command::Back);
    EXPECT_EQ(clicked, "Start Pause Pause");
    frame.Run();  // no key, no click
    EXPECT_EQ(clicked, "Start Pause Pause");
}

TEST_F(ShortcutsTest, OnlyAButtonAFingerCouldPressAnswersAndTheTopmostWins) {
    auto& hud = MakeCanvas("Hud", 0);
    auto& menu = MakeCanvas("PauseMenu", 10);
    AddButton("HudBack", hud.transform(), {0, 0}, {Command::Back});
    auto& close = AddButton("Close", menu.transform(), {0, 200}, {Command::Back, Command::Pause});
    // A panel of the menu lies over the HUD's button: a finger there would touch the panel.
    MakeImage("Panel", menu.transform(), {0, 0}, {400, 120});

    // Panel covers y from -60 to 60 on the higher canvas and hides HudBack; Close spans 160 to 240
    // and stays clear of it.
    Press(Command::Back);
    Press(Command::Pause);
    EXPECT_EQ(clicked, "Close Close");

    // Close drops out, but HudBack must not step in while the panel still covers it.
    close.SetInteractable(false);
    Press(Command::Back);
    close.gameObject().SetActive(false);
    Press(Command::Back);
    EXPECT_EQ(clicked, "Close Close") << "a covered, switched-off or disabled button is not pressed by a key";

    menu.gameObject().SetActive(false);
    Press(Command::Back);
    EXPECT_EQ(clicked, "Close Close HudBack");
}
