#pragma once
// StageFixture: the whole game started in the stage scene on a save whose tutorials are done (a first
// launch writes it, the second plays), stopped at the start button. The finger is the headless pointer.
#include <gtest/gtest.h>

#include "game/app/App.h"
#include "game/enemy/StageEnemyManager.h"
#include "game/save/SaveDataManager.h"
#include "game/stage/StageManager.h"
#include "game/tutorial/TutorialId.h"
#include "support/GameHarness.h"

namespace stage_test {

using PHASE = vellomir::StageManager::PHASE;

class StageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_game.Launch(vellomir::SceneId::Stage);
        ASSERT_TRUE(m_game.RunUntil([] { return vellomir::App::IsValid() && vellomir::App::I()->ready(); }));
        Save().userTutorialId() = static_cast<int>(vellomir::TutorialId::SecondEnd);
        Save().Save(false);
        m_game.Launch(vellomir::SceneId::Stage);
        ASSERT_TRUE(m_game.RunUntil([] { return vellomir::StageManager::IsValid() && Stage().phase() == PHASE::START; }));
    }

    static vellomir::StageManager& Stage() { return *vellomir::StageManager::I(); }
    static vellomir::StageEnemyManager& Enemies() { return *vellomir::StageEnemyManager::I(); }
    static vellomir::SaveDataManager& Save() { return *vellomir::SaveDataManager::I(); }

    // Starts a run; with isAttackStopped the light's hits do nothing, so only the test scores.
    void StartRun(bool isAttackStopped = true) {
        Stage().SetAttackStop(isAttackStopped);
        Stage().OnPushStart();
        ASSERT_EQ(Stage().phase(), PHASE::PLAY);
    }
    // A run ended with a score (the light's hits do nothing), its result revealed and paid out: the
    // end buttons are up.
    void FinishRun(int score) {
        StartRun();
        Stage().AddScore(score, {0, 0, 0});
        Lift(1);
        Stage().SetEnd();
        ASSERT_TRUE(RunUntilPhase(PHASE::RESULT_END, 1200));
        m_game.Frames(120);
    }
    // Frames with the finger down at the middle of the touch area (the first one is the landing).
    void Touch(int frames) {
        m_game.backend().SetPointer(true, {360.0f, 320.0f});
        m_game.Frames(frames);
    }
    void Lift(int frames) {
        m_game.backend().SetPointer(false);
        m_game.Frames(frames);
    }
    // Frames until the phase is reached; false when it does not come.
    bool RunUntilPhase(PHASE phase, int maxFrames = 600) {
        return m_game.RunUntil([phase] { return Stage().phase() == phase; }, maxFrames);
    }

    testing_support::GameHarness m_game;
};

}  // namespace stage_test
