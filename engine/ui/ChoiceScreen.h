#pragma once
// ChoiceScreen: the two-choice question, drawn by the game's own UI over everything, on every
// platform (the desktop window, the browser; headless too, where a script or a test taps it).
// A veil takes every touch until one of the two buttons is tapped; then the screen goes and the
// answer is called back (true for the first choice). Keys answer it as well: the arrows move the
// focus (the first choice until moved), Return or Space presses the focused button, Escape (or a
// gamepad's B) the second.
//
//   ChoiceScreen::Show("Vellomir", "Do you agree?", "Yes", "No", [](bool agreed) { ... });
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Button;
class RectTransform;

class ChoiceScreen final : public Component {
public:
    // Builds the screen in the current world, kept across scene changes until it is answered.
    static ChoiceScreen& Show(const std::string& title, const std::string& message, const std::string& yesLabel,
                              const std::string& noLabel, std::function<void(bool)> answered);

    // Answers as a tap on a button does: once; the screen is destroyed.
    void Answer(bool yes);
    // True until answered.
    bool IsAsking() const { return static_cast<bool>(m_answered); }
    // The button Return presses: 0 the first choice (on the left), 1 the second.
    int focus() const { return m_focus; }

    // The arrows move the focus.
    void Update() override;

    static constexpr int SORTING_ORDER = 32000;  // above the game's canvases, fades and dialogs

private:
    void Focus(int choice);

    std::function<void(bool)> m_answered;
    Ref<Button> m_choices[2];
    Ref<RectTransform> m_focusRing;
    int m_focus = 0;
};

}  // namespace engine
