/*
 * Puts up a two-answer question with ChoiceScreen::Show and checks that taps and key commands
 * answer it while the game canvas below gets none of them. Each test shows the question, runs a
 * frame to lay it out, feeds input and then reads what the callback stored. The callback writes to
 * locals by reference, so a question must be closed before they go out of scope.
 */
#include "engine/ui/ChoiceScreen.h"

#include <optional>

#include "UiFixture.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

// Screen pixels (y from the bottom) of a button of the screen, found by its object's name.
glm::vec2 CentreOf(const char* name) {
    for (Button* button : World::Current().FindObjectsOfType<Button>())
        if (button->gameObject().name() == name) {
            Canvas& canvas = *button->gameObject().GetComponent<RectTransform>()->rootCanvas();
            return canvas.WorldToScreenPoint(button->transform().position());
        }
    // This doesn't stop the test: the caller goes on and taps (0, 0).
    ADD_FAILURE() << "no button " << name;
    return {};
}

}  // namespace

TEST_F(UiTest, ChoiceScreenAnswersOnceByItsButtonsAndGoes) {
    const struct { const char* button; bool answer; } cases[] = {{"Yes", true}, {"No", false}};
    for (const auto& choice : cases) {
        std::optional<bool> answered;
        int calls = 0;
        ChoiceScreen::Show("Vellomir", "Do you agree?", "Agree", "Cancel", [&](bool yes) {
            answered = yes;
            ++calls;
        });
        frame.Run();  // laid out
        Tap({20.0f, 20.0f});  // the veil takes a tap beside the panel: no answer
        EXPECT_FALSE(answered.has_value()) << choice.button;

        Tap(CentreOf(choice.button));
        EXPECT_EQ(answered, choice.answer) << choice.button;
        frame.Run();
        EXPECT_EQ(FindObjectOfType<ChoiceScreen>(), nullptr) << "the screen is gone after " << choice.button;
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(UiTest, ChoiceScreenIsAboveTheGameAndKeepsItFromTouches) {
    auto& game = MakeCanvas("Game", 100);
    int gameClicks = 0;
    // Covers the whole 720 by 1280 canvas, so either tap below would count here if the question
    // let it through.
    MakeImage("Start", game.transform(), {0, 0}, {720, 1280}).gameObject().AddComponent<Button>().onClick().AddListener([&] {
        ++gameClicks;
    });
    bool answered = false;
    ChoiceScreen::Show("Vellomir", "Do you agree?", "Agree", "Cancel", [&](bool) { answered = true; });
    frame.Run();
    Tap({360.0f, 640.0f});  // the panel's middle: neither button
    Tap(CentreOf("No"));
    EXPECT_TRUE(answered);
    EXPECT_EQ(gameClicks, 0);
}

TEST_F(UiTest, ChoiceScreenAnswersKeysAndKeepsThemFromTheGameBelow) {
    auto& game = MakeCanvas("Game", 100);
    int gameClicks = 0;
    auto& below = MakeImage("Start", game.transform(), {0, 0}, {720, 1280}).gameObject().AddComponent<Button>();
    below.onClick().AddListener([&] { ++gameClicks; });
    for (Command command : ALL_COMMANDS) below.AnswerCommand(command);

    const struct {
        const char* name;
        std::vector<Command> keys;
        // Empty when the keys leave the question open. Right moves the choice to "No" and Left
        // moves it back, so Submit gives false after Right but true after Right, Left.
        std::optional<bool> answer;
    } cases[] = {
        {"Return", {Command::Submit}, true},
        {"Escape", {Command::Back}, false},
        {"right, Return", {Command::Right, Command::Submit}, false},
        {"right, left, Return", {Command::Right, Command::Left, Command::Submit}, true},
        {"right, Escape", {Command::Right, Command::Back}, false},
        {"P", {Command::Pause}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<bool> answered;
        ChoiceScreen::Show("Vellomir", "Do you agree?", "Agree", "Cancel", [&](bool yes) { answered = yes; });
        frame.Run();
        for (Command key : c.keys) {
            Input::ReportCommand(key);
            frame.Run();
            // Cleared after its frame, so that Right and Submit arrive in separate frames.
            Input::ClearCommands();
        }
        EXPECT_EQ(answered, c.answer);
        // Pause leaves the screen open. It is closed below the check, so this false can't pass for
        // the case's answer, and before the next question goes up.
        if (auto* open = FindObjectOfType<ChoiceScreen>()) open->Answer(false);
        frame.Run();
    }
    EXPECT_EQ(gameClicks, 0) << "a key reached the game under the question";
}
