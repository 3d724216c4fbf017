#pragma once
// ChoiceDialog: the two-choice question drawn inside the game's window, over the dimmed frame, in
// the game's own font. It is always centred and sized to the window (the text wraps; the type
// shrinks until everything fits), works the same with or without a window manager and whatever the
// system's locale, and never holds up the frame loop: closing the window or SIGTERM quit at once.
// Mouse, touch, keys (Left/Right/Tab to choose, Return or Space to press, Escape for the second
// choice) and a gamepad (d-pad, A, B) answer it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "engine/backend/sdl/Pillarbox.h"

namespace engine {

class TextureCache;

class ChoiceDialog {
public:
    ChoiceDialog(std::string title, std::string message, std::string yesLabel, std::string noLabel, std::function<void(bool)> answered);

    // An input event in output pixels of the window (the backend converts); true when the dialog took it.
    bool HandleEvent(const SDL_Event& event, glm::vec2 outputPoint, const PixelRect& area);
    // Draws over the frame in area.
    void Draw(SDL_Renderer* renderer, TextureCache& textures, const PixelRect& area);
    // The choice made, once made; Resolve then calls back with it (outside any event handling, so
    // the call may open the next dialog).
    std::optional<bool> answer() const { return m_answer; }
    void Resolve();

    // Where the parts go for an area (public for tests).
    struct Layout {
        int fontSize = 0;
        SDL_Rect box{};
        std::vector<std::string> titleLines, messageLines;
        SDL_Rect buttons[2]{};  // 0: the first (yes) choice, on the right; 1: the second, on the left
    };
    Layout LayOut(const PixelRect& area) const;

private:
    void Answer(bool yes);
    int ButtonAt(glm::vec2 point, const PixelRect& area) const;

    std::string m_title, m_message;
    std::string m_labels[2];
    std::function<void(bool)> m_onAnswer;
    int m_focus = 0;      // the button Return presses: the first choice until moved
    int m_pressed = -1;   // the button under a held press
    std::optional<bool> m_answer;
};

}  // namespace engine
