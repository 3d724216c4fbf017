/*
 * Settles a question from the fixed answer or the script, calling back before it returns, or else
 * opens a screen that calls back once answered.
 */
#include "engine/ui/ChoiceScreenPlatform.h"

#include "engine/ui/ChoiceScreen.h"

namespace engine {

void ChoiceScreenPlatform::ShowTwoChoiceDialog(const std::string& title, const std::string& message, const std::string& yesLabel,
                                               const std::string& noLabel, std::function<void(bool)> answered) {
    // Tests presence, not value: a stored false still answers.
    if (dialogAnswer) return answered(*dialogAnswer);
    if (dialogScript) return answered(dialogScript());
    ChoiceScreen::Show(title, message, yesLabel, noLabel, std::move(answered));
}

}  // namespace engine
