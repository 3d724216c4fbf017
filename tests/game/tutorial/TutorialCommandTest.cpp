// The tutorial's steps read from the tables' parameter texts, and the table faults found at start.
#include <gtest/gtest.h>

#include "game/data/TutorialEventModel.h"
#include "game/data/TutorialModel.h"
#include "game/tutorial/TutorialCommand.h"
#include "game/tutorial/TutorialData.h"
#include "game/tutorial/TutorialTableCheck.h"

namespace vellomir {
namespace {

// Builds tutorial steps from a command number and a parameter text, then checks the typed commands
// they become, the conditions that start a tutorial, and the faults reported for bad tables. Rows
// go either through the factory, one command at a time, or into a tutorial, which keeps its
// trigger apart from its steps. The table check takes the same rows but answers with a message
// instead of a command. Rows share one id unless a test needs to tell them apart.
TutorialEventModel Step(int command, std::string param, int id = 1) { return {id, 1, command, std::move(param)}; }

// The cast is to a reference, so a command of the wrong type throws and fails the test. The
// pointer itself must not be null. The result refers into the command, which has to outlive it.
template <class T>
const T& As(const std::unique_ptr<TutorialCommandBase>& command) {
    return dynamic_cast<const T&>(*command);
}

TEST(TutorialCommand, TalkPicksTheLanguageKeepsTheQuotesSpacesAndBreaksLines) {
    // As the table loader leaves a quoted parameter: a space at its start and its end.
    auto talk = MakeTutorialCommand(Step(2, " ようこそ,Hello\\nthere\\nfriend,歡迎,欢迎 "));
    // Only the outer pieces carry a space, so the expected texts show that pieces are not trimmed.
    // The input holds a backslash followed by an n, which becomes a real line break.
    const auto& text = As<TutorialCommandTalk>(talk);
    EXPECT_EQ(text.text(0), " ようこそ");
    EXPECT_EQ(text.text(1), "Hello\nthere\nfriend");
    EXPECT_EQ(text.text(2), "歡迎");
    EXPECT_EQ(text.text(3), "欢迎 ");
    EXPECT_EQ(text.text(7), "Hello\nthere\nfriend");  // any other language reads English
}

TEST(TutorialCommand, ArrowsBackgroundAndWaitsReadTheirPieces) {
    auto still = MakeTutorialCommand(Step(4, "true"));
    EXPECT_TRUE(As<TutorialCommandArrow>(still).show());
    // The position is optional: with the flag alone it stays at zero.
    EXPECT_EQ(As<TutorialCommandArrow>(still).pos(), glm::vec2(0.0f));
    auto placed = MakeTutorialCommand(Step(4, " true,-200,-300 "));
    EXPECT_EQ(As<TutorialCommandArrow>(placed).pos(), glm::vec2(-200.0f, -300.0f));
    // The flag is compared with its case, so "True" counts as false.
    EXPECT_FALSE(As<TutorialCommandShowBg>(MakeTutorialCommand(Step(6, "True"))).isShow());
    EXPECT_TRUE(As<TutorialCommandShowBg>(MakeTutorialCommand(Step(6, "true"))).isShow());
    EXPECT_FLOAT_EQ(As<TutorialCommandWait>(MakeTutorialCommand(Step(5, "1.5"))).time(), 1.5f);

    auto slide = MakeTutorialCommand(Step(7, "true,-150,-300,300,0"));
    // The command stays in a named pointer because this reference is used over several lines; the
    // temporaries above last only to the end of their own statement.
    const auto& move = As<TutorialCommandMoveArrow>(slide);
    EXPECT_EQ(move.startPos(), glm::vec2(-150.0f, -300.0f));
    EXPECT_EQ(move.move(), glm::vec2(300.0f, 0.0f));
    EXPECT_FLOAT_EQ(move.speed(), 0.0f);  // five pieces: no speed, so it rests at its end
    // A trigger row yields no command, just like the unknown number 9 below, so a null result
    // alone does not tell the two apart.
    EXPECT_EQ(MakeTutorialCommand(Step(1, "2,Touch")), nullptr);
    EXPECT_EQ(MakeTutorialCommand(Step(9, "x")), nullptr);
}

TEST(TutorialData, TriggersByProgressSceneAndNameAndTheFirstTriggerStepWins) {
    TutorialData shop(TutorialModel{4, 3, "Stage"});
    shop.AddEventModels(Step(1, "2,ShopEnd"));
    shop.AddEventModels(Step(1, "1"));  // a second trigger step is ignored
    EXPECT_EQ(shop.triggerType(), TutorialTriggerType::Custom);
    // The tutorial's second number is the progress it waits for, here 3, and the scene must match
    // too. The asked name may be shorter than the stored one: "Shop" is found in "ShopEnd".
    EXPECT_TRUE(shop.IsTriggerCustom(3, SceneId::Stage, "Shop"));  // a part of the name matches
    EXPECT_FALSE(shop.IsTriggerCustom(4, SceneId::Stage, "Shop"));  // passed already
    EXPECT_FALSE(shop.IsTriggerCustom(3, SceneId::Title, "Shop"));
    EXPECT_FALSE(shop.IsTriggerScene(0, SceneId::Stage));

    TutorialData wide(TutorialModel{100, 0, "Stage"});
    wide.AddEventModels(Step(1, "3,ShopWide"));
    // This trigger looks at shown flags instead of progress; a set first flag blocks tutorial 100.
    EXPECT_TRUE(wide.IsTriggerCustomFree({0, 0, 0, 0}, SceneId::Stage, "ShopWide"));
    EXPECT_FALSE(wide.IsTriggerCustomFree({1, 0, 0, 0}, SceneId::Stage, "ShopWide"));  // shown once

    TutorialData steps(TutorialModel{2, 1, "Stage"});
    steps.AddEventModels(Step(3, "Swipe", 205));
    steps.AddEventModels(Step(3, "TouchOff", 202));
    // The rows were added as 205, then 202; sorting by id makes 202 the current step, whatever the
    // order in the table.
    steps.SortTutorialCommand();
    EXPECT_EQ(steps.current()->id(), 202);
}

TEST(TutorialTableCheck, EachFaultNamesTheTableTheLineAndTheColumn) {
    const std::vector<TutorialModel> good = {{1, 0, "Stage"}, {100, 0, "Stage"}};
    struct Case {
        const char* what;
        std::vector<TutorialModel> tutorials;
        std::vector<TutorialEventModel> events;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"scene", {{1, 0, "Stage"}, {2, 1, "Stag"}}, {}, "Data/Tutorial, line 3 (Id 2), column SceneName"},
        {"two ids", {{1, 0, "Stage"}, {1, 0, "Stage"}}, {}, "Data/Tutorial, line 3 (Id 1), column Id"},
        {"talk", good, {Step(2, "a,b,c", 103)}, "Data/TutorialEvent, line 2 (Id 103), column Param: a Talk needs four"},
        {"wait", good, {Step(2, "a,b,c,d"), Step(5, "soon", 307)}, "line 3 (Id 307), column Param: the waiting time"},
        {"position", good, {Step(4, "true,left,-300", 407)}, "(Id 407), column Param: piece 2"},
        {"moving", good, {Step(7, "true,-150,-300,300,x,1.2", 203)}, "(Id 203), column Param: piece 5"},
        {"trigger", good, {Step(1, "2", 201)}, "(Id 201), column Param: a trigger by name"},
    };
    for (const Case& c : cases) {
        const auto fault = CheckTutorialTables(c.tutorials, c.events);
        ASSERT_TRUE(fault) << c.what;
        EXPECT_NE(fault->find(c.expected), std::string::npos) << c.what << ": " << *fault;
    }
    // These four steps share id 1 and still pass, whereas a repeated id among the tutorials is a
    // fault.
    EXPECT_FALSE(CheckTutorialTables(good, {Step(1, "1"), Step(1, "3,ShopWide"), Step(4, "false"), Step(5, "2")}));
}

}  // namespace
}  // namespace vellomir
