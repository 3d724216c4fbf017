#pragma once
// ChoiceScreen: a two-choice question drawn by the game's own UI, over everything, for platforms
// that have no native dialog (the web). A veil takes every touch until one of the two buttons is
// tapped; then the screen goes and the answer is called back (true for the first choice).
//
//   ChoiceScreen::Show("Vellomir", "Do you agree?", "Yes", "No", [](bool agreed) { ... });
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class ChoiceScreen final : public Component {
public:
    // Builds the screen in the current world, kept across scene changes until it is answered.
    static ChoiceScreen& Show(const std::string& title, const std::string& message, const std::string& yesLabel,
                              const std::string& noLabel, std::function<void(bool)> answered);

    // Answers as a tap on a button does: once; the screen is destroyed.
    void Answer(bool yes);

    static constexpr int SORTING_ORDER = 32000;  // above the game's canvases, fades and dialogs

private:
    std::function<void(bool)> m_answered;
};

}  // namespace engine
