// The two-choice question in the desktop window: the game's own ChoiceScreen, answered by the
// window's keys and mouse as a player would.
#include "SdlFixture.h"

#include <optional>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ChoiceScreen.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

class ChoiceScreenWindowTest : public SdlTest {
protected:
    void Ask() {
        answer.reset();
        Platform::ShowTwoChoiceDialog("Vellomir", "Do you agree?", "Agree", "Disagree (quit)", [this](bool yes) { answer = yes; });
        runtime->Frame();  // laid out
    }
    // A key press in the window's event queue, read by the next frame as the window's own.
    void Key(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
        runtime->Frame();
    }
    // A mouse press or release at a window pixel (the offscreen window is as large as its output).
    void Mouse(bool down, glm::ivec2 at) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = at.x;
        event.button.y = at.y;
        backend->HandleEvent(event);
        runtime->Frame();
    }
    // The window pixel at the centre of the screen's button (y from the top).
    glm::ivec2 Centre(const char* name) {
        for (Button* button : World::Current().FindObjectsOfType<Button>())
            if (button->gameObject().name() == name) {
                Canvas& canvas = *button->gameObject().GetComponent<RectTransform>()->rootCanvas();
                glm::vec2 screen = canvas.WorldToScreenPoint(button->transform().position());
                return {static_cast<int>(screen.x), HEIGHT - 1 - static_cast<int>(screen.y)};
            }
        ADD_FAILURE() << "no button " << name;
        return {};
    }
    std::optional<bool> answer;
};

}  // namespace

TEST_F(ChoiceScreenWindowTest, TheWindowsKeysAnswerIt) {
    struct Case {
        std::vector<SDL_Keycode> keys;
        bool expected;
    };
    for (const Case& c : {Case{{SDLK_RETURN}, true}, Case{{SDLK_ESCAPE}, false}, Case{{SDLK_RIGHT, SDLK_SPACE}, false},
                          Case{{SDLK_RIGHT, SDLK_LEFT, SDLK_KP_ENTER}, true}}) {
        SCOPED_TRACE(std::to_string(c.keys.size()) + " keys, the last " + SDL_GetKeyName(c.keys.back()));
        Ask();
        for (SDL_Keycode key : c.keys) Key(key);
        EXPECT_EQ(answer, c.expected);
        runtime->Frame();
        EXPECT_EQ(FindObjectOfType<ChoiceScreen>(), nullptr);
    }
}

TEST_F(ChoiceScreenWindowTest, AButtonAnswersWhenPressAndReleaseAreBothOnIt) {
    Ask();
    Mouse(true, Centre("Yes"));
    Mouse(false, Centre("No"));  // slid off onto the other choice: no answer
    EXPECT_FALSE(answer.has_value());
    Mouse(true, Centre("No"));
    Mouse(false, Centre("No"));
    EXPECT_EQ(answer, false);
}

TEST_F(ChoiceScreenWindowTest, TheScreenIsDrawnOverTheFrame) {
    Ask();
    glm::ivec2 yes = Centre("Yes");
    Capture();
    glm::ivec4 gold = Pixel(yes.x, yes.y - 8);  // beside the label's middle, on the button
    EXPECT_GT(gold.r, 200);
    EXPECT_GT(gold.g, 170);
    EXPECT_LT(gold.b, 140);
    glm::ivec4 veil = Pixel(2, 2);
    EXPECT_LT(veil.r + veil.g + veil.b, 60) << "the veil darkens the game around the panel";
}
