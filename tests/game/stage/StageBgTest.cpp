// The background follows the stage table's picture per stage and cross-fades only on a change.
#include "game/stage/StageBgManager.h"
#include "tests/game/stage/StageFixture.h"

namespace stage_test {
namespace {

using BgTest = StageFixture;

TEST_F(BgTest, CrossFadesOnlyToAnotherPictureAndANewChangeCutsTheFadeShort) {
    vellomir::StageBgManager& bg = *vellomir::StageBgManager::I();
    const auto& stages = Stage().stageDataManager();
    ASSERT_EQ(bg.nowBgId(), stages.GetStageData(1).m_bgId);
    ASSERT_EQ(stages.GetStageData(2).m_bgId, stages.GetStageData(1).m_bgId);
    ASSERT_NE(stages.GetStageData(6).m_bgId, stages.GetStageData(1).m_bgId);
    ASSERT_NE(stages.GetStageData(11).m_bgId, stages.GetStageData(6).m_bgId);

    bg.ChangeBg(2);
    EXPECT_FALSE(bg.IsFading());

    bg.ChangeBg(6);
    EXPECT_TRUE(bg.IsFading());
    EXPECT_TRUE(bg.m_normalBackBg->gameObject().activeSelf());
    m_game.Frames(10);
    bg.ChangeBg(11);  // mid-fade: the old picture is back in full and the newest fades in over it
    EXPECT_FLOAT_EQ(bg.m_normalBg->material().color.a, 1.0f);
    EXPECT_EQ(bg.nowBgId(), stages.GetStageData(11).m_bgId);
    m_game.Frames(32);
    EXPECT_FALSE(bg.IsFading());
    EXPECT_FALSE(bg.m_normalBackBg->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(bg.m_normalBg->material().color.a, 1.0f);

    bg.Initialize(1);
    EXPECT_EQ(bg.nowBgId(), stages.GetStageData(1).m_bgId);
    EXPECT_EQ(vellomir::StageBgManager::BgPath(7), "Textures/Bg/Stage007");
}

}  // namespace
}  // namespace stage_test
