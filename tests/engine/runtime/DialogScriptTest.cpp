// A two-choice dialog is answered by the fixed answer (--consent) first, then by the backend's dialog
// script (the bot's hand), else it waits on its screen; the script is set through Backend alone.
#include <gtest/gtest.h>

#include <optional>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/platform/Platform.h"
#include "engine/ui/ChoiceScreen.h"
#include "support/ManualFrame.h"

namespace {

struct DialogCase {
    const char* name;
    std::optional<bool> fixedAnswer;
    std::optional<bool> scriptPress;  // none: no script
    std::optional<bool> answered;     // none: the dialog waits on its screen
};

TEST(DialogScript, TheFixedAnswerComesFirstThenTheScript) {
    const DialogCase cases[] = {
        {"nobody answers", std::nullopt, std::nullopt, std::nullopt},
        {"the script accepts", std::nullopt, true, true},
        {"the script refuses", std::nullopt, false, false},
        {"a fixed refusal outranks the script", false, true, false},
        {"a fixed answer alone", true, std::nullopt, true},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ManualFrame frame;
        engine::HeadlessBackend headless;
        headless.headlessPlatform().dialogAnswer = c.fixedAnswer;
        engine::Backend& backend = headless;
        int asked = 0;
        if (c.scriptPress) backend.SetDialogScript([&asked, press = *c.scriptPress] {
            ++asked;
            return press;
        });
        engine::Platform::SetBackend(&backend.Platform());
        std::optional<bool> answered;
        engine::Platform::ShowTwoChoiceDialog("Title", "Question?", "Yes", "No", [&](bool yes) { answered = yes; });
        engine::Platform::SetBackend(nullptr);
        EXPECT_EQ(answered, c.answered);
        EXPECT_EQ(engine::FindObjectOfType<engine::ChoiceScreen>() != nullptr, !c.answered) << "the screen is shown only unanswered";
        EXPECT_EQ(asked, c.scriptPress && !c.fixedAnswer ? 1 : 0);
    }
}

}  // namespace
