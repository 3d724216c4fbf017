/*
 * Opens the two-choice dialog through Platform and answers it with made-up SDL key and mouse
 * events. Events go to the backend, which only notes the choice; the callback runs in the next
 * runtime Frame, after which the dialog is gone. The layout is checked apart from that, on dialogs
 * built directly for several window sizes.
 */
#include "SdlFixture.h"

#include <optional>
#include <string>

#include "engine/backend/sdl/ChoiceDialog.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/platform/Platform.h"

using namespace engine;

namespace {

const std::string QUESTION =
    "In order to use the online ranking function, this game sends player name, score data to the server. Do you agree?";

bool Within(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w && inner.y + inner.h <= outer.y + outer.h;
}

class ChoiceDialogTest : public SdlTest {
protected:
    void Ask() {
        // Clears the previous round's answer, so that a stale value cannot pass for a new one.
        answer.reset();
        Platform::ShowTwoChoiceDialog("Vellomir", QUESTION, "Agree", "Disagree (quit)", [this](bool yes) { answer = yes; });
    }
    // Null when no dialog is open. The cast is unchecked and relies on the backend's platform
    // being an SdlPlatform.
    ChoiceDialog* Dialog() { return static_cast<SdlPlatform&>(backend->Platform()).dialog(); }
    void Key(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        backend->HandleEvent(event);
    }
    // A mouse press or release at an output pixel (the offscreen window is as large as its output).
    void Mouse(bool down, glm::ivec2 at) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = at.x;
        event.button.y = at.y;
        backend->HandleEvent(event);
    }
    // Needs an open dialog. Button 0 is the agreeing choice and button 1 the refusing one.
    glm::ivec2 Centre(int button) {
        SDL_Rect rect = Dialog()->LayOut(backend->gameArea()).buttons[button];
        return {rect.x + rect.w / 2, rect.y + rect.h / 2};
    }
    std::optional<bool> answer;
};

}  // namespace

TEST_F(ChoiceDialogTest, KeysAnswerItAndTheAnswerComesWithTheNextFrame) {
    struct Case {
        std::vector<SDL_Keycode> keys;
        bool expected;
    };
    // Agree is chosen at first, so Return alone gives true. Tab moves to the refusing button,
    // which Space then presses; Left followed by Right ends back on Agree.
    for (const Case& c : {Case{{SDLK_RETURN}, true}, Case{{SDLK_ESCAPE}, false}, Case{{SDLK_TAB, SDLK_SPACE}, false},
                          Case{{SDLK_LEFT, SDLK_RIGHT, SDLK_KP_ENTER}, true}}) {
        Ask();
        ASSERT_NE(Dialog(), nullptr);
        for (SDL_Keycode key : c.keys) Key(key);
        EXPECT_FALSE(answer.has_value()) << "answered inside event handling";
        runtime->Frame();
        EXPECT_EQ(answer, c.expected) << "after " << c.keys.size() << " keys";
        EXPECT_EQ(Dialog(), nullptr);
    }
}

TEST_F(ChoiceDialogTest, AButtonAnswersWhenPressAndReleaseAreBothOnIt) {
    Ask();
    Mouse(true, Centre(0));
    Mouse(false, Centre(1));  // slid off onto the other choice: no answer
    runtime->Frame();
    EXPECT_FALSE(answer.has_value());
    // The dialog is still open after the slid-off press, so a full click on button 1 can answer it
    // with false.
    Mouse(true, Centre(1));
    Mouse(false, Centre(1));
    runtime->Frame();
    EXPECT_EQ(answer, false);
}

TEST_F(ChoiceDialogTest, EverythingFitsInsideTheGameAreaAtAnySize) {
    for (glm::ivec2 size : {glm::ivec2(180, 320), glm::ivec2(450, 800), glm::ivec2(1080, 1920), glm::ivec2(1280, 720)}) {
        Start(size);
        for (const std::string& message : {QUESTION, QUESTION + " " + QUESTION + " " + QUESTION + " " + QUESTION}) {
            ChoiceDialog dialog("Vellomir", message, "Agree", "Disagree (quit)", [](bool) {});
            // Read after Start, so the area belongs to this window size. The 1280x720 window is
            // wider than the game and gets bars, so the area does not begin at x = 0.
            PixelRect area = backend->gameArea();
            ChoiceDialog::Layout layout = dialog.LayOut(area);
            SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y) + ", " + std::to_string(message.size()) + " bytes");
            EXPECT_TRUE(Within(layout.box, {area.x, area.y, area.width, area.height}));
            // Halving whole pixels can lose one, hence the tolerance.
            EXPECT_NEAR(layout.box.x + layout.box.w / 2, area.x + area.width / 2, 1);
            EXPECT_NEAR(layout.box.y + layout.box.h / 2, area.y + area.height / 2, 1);
            EXPECT_FALSE(layout.messageLines.empty());
            for (const SDL_Rect& button : layout.buttons) {
                EXPECT_TRUE(Within(button, layout.box));
                EXPECT_GT(button.w, 0);
            }
            // Button 1 stands to the left of button 0, so its right edge must not pass the other's
            // left edge.
            EXPECT_LE(layout.buttons[1].x + layout.buttons[1].w, layout.buttons[0].x) << "the buttons overlap";
        }
    }
}
