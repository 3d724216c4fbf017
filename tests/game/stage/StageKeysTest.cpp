// The keys and the desktop around a run: Space starts, Escape and P pause and resume, Return picks
// the pause menu's Continue, and a window that loses the focus pauses the run (unless told not to).
#include "engine/platform/Platform.h"
#include "engine/runtime/Runtime.h"
#include "tests/game/stage/StageFixture.h"

namespace stage_test {
namespace {

class KeysTest : public StageFixture {
protected:
    void Key(engine::Command command) {
        m_game.backend().PressCommandOnce(command);
        m_game.Frames(2);  // the press, and a frame for what it started
    }
};

TEST_F(KeysTest, TheKeysPressTheButtonsOnScreen) {
    Stage().SetAttackStop(true);
    m_game.Frames(60);  // the scene fades in: until then the fade, not the button, is under a finger
    Key(engine::Command::Submit);
    ASSERT_EQ(Stage().phase(), PHASE::PLAY) << "Space or Return presses the start button";

    struct Step {
        engine::Command key;
        PHASE after;
    };
    for (const Step& step : {Step{engine::Command::Back, PHASE::PAUSE}, Step{engine::Command::Back, PHASE::PLAY},
                             Step{engine::Command::Pause, PHASE::PAUSE}, Step{engine::Command::Pause, PHASE::PLAY},
                             Step{engine::Command::Pause, PHASE::PAUSE}, Step{engine::Command::Submit, PHASE::PLAY}}) {
        Key(step.key);
        EXPECT_EQ(Stage().phase(), step.after) << "key " << static_cast<int>(step.key);
    }
    Key(engine::Command::Submit);  // no default button during play: nothing happens
    EXPECT_EQ(Stage().phase(), PHASE::PLAY);
}

TEST_F(KeysTest, LosingTheFocusPausesTheRunUnlessThePlayerSaidNot) {
    StartRun();
    engine::Platform::SetFocused(false);
    m_game.Frames(1);
    EXPECT_EQ(Stage().phase(), PHASE::PAUSE);
    engine::Platform::SetFocused(true);
    m_game.Frames(5);
    EXPECT_EQ(Stage().phase(), PHASE::PAUSE) << "coming back shows the pause menu; the player resumes";
    Key(engine::Command::Back);
    EXPECT_EQ(Stage().phase(), PHASE::PLAY);

    engine::Runtime::Settings().SetString("Play.PauseInBackground", "0");
    engine::Platform::SetFocused(false);
    m_game.Frames(5);
    EXPECT_EQ(Stage().phase(), PHASE::PLAY);
    engine::Platform::SetFocused(true);
}

}  // namespace
}  // namespace stage_test
