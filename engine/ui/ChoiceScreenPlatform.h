#pragma once
// ChoiceScreenPlatform: the two-choice question of the platform services, the same on every
// backend: a fixed answer where no person can give one (--consent, offscreen runs), else a script's
// press (the bot), else the player's, on the game's own ChoiceScreen. The backends' platforms
// derive from it.
#include <functional>
#include <optional>

#include "engine/platform/Platform.h"

namespace engine {

class ChoiceScreenPlatform : public PlatformBackend {
public:
    void ShowTwoChoiceDialog(const std::string& title, const std::string& message, const std::string& yesLabel,
                             const std::string& noLabel, std::function<void(bool)> answered) override;
    // True when a question is answered at once, without a screen.
    bool AnswersAtOnce() const { return dialogAnswer || dialogScript; }

    // When set, questions are not shown but answered with this.
    std::optional<bool> dialogAnswer;
    // When set (and no fixed answer), presses a question's button in place of the person (the bot).
    std::function<bool()> dialogScript;
};

}  // namespace engine
