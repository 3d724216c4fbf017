// The four boss stages as the table lays them out: each boss arrives as its kind, with its guards,
// and killing it clears the stage and brings the next one.
#include <gtest/gtest.h>

#include <typeinfo>

#include "engine/core/TypeName.h"
#include "game/enemy/EnemyCloudMoveCurve.h"
#include "game/enemy/EnemyFamilyChild.h"
#include "game/enemy/EnemyFamilyCurve.h"
#include "game/enemy/EnemyShieldMovers.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/enemy/StageFixture.h"

namespace stage_test {
namespace {

class BossStageTest : public StageFixture {
protected:
    void TearDown() override { StageManager::s_startStageNo = 1; }

    static EnemyBase* Boss(int id) {
        for (EnemyBase* e : Enemies().Enemies())
            if (e->id() == id) return e;
        return nullptr;
    }
    static int CountOf(int id) {
        int n = 0;
        for (EnemyBase* e : Enemies().Enemies()) n += e->id() == id;
        return n;
    }
};

TEST_F(BossStageTest, EachBossArrivesAsItsKindWithItsGuardsAndItsDeathBringsTheNextStage) {
    struct Case {
        int stage, boss;
        const char* kind;
        int guard, guards;
    };
    const Case cases[] = {
        {12, 101001, "EnemyMove", 101012, 4},
        {25, 3002, "EnemyCloudMoveCurve", 101025, 6},
        {38, 104004, "EnemyFamilyCurve", 101038, 6},
        {50, 501001, "EnemyShieldMoveCircle", 101050, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        StageManager::s_startStageNo = c.stage;
        SetUp();  // a fresh stage scene that starts its runs there
        Stage().OnPushStart();
        Frames(3);
        ASSERT_EQ(Stage().NowStageNo(), c.stage);
        EnemyBase* boss = Boss(c.boss);
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(engine::TypeName(typeid(*boss)), c.kind);
        EXPECT_TRUE(boss->hasBattery());
        EXPECT_EQ(CountOf(c.guard), c.guards);
        if (auto* family = dynamic_cast<vellomir::EnemyFamilyBase*>(boss)) {
            EXPECT_TRUE(family->isShield());
            ASSERT_EQ(family->Children().size(), 4u);  // Param 1
            for (vellomir::EnemyFamilyChild* child : family->Children()) {
                child->StartDamage();
                child->Damage(child->HP());
            }
            Frames(2);
            EXPECT_FALSE(family->isShield());
        }
        boss->StartDamage();  // a shield takes a fifth of a second to rise
        boss->Damage(boss->HP());
        EXPECT_EQ(Stage().NowStageNo(), c.stage + 1);
        EXPECT_EQ(CountOf(c.guard), 0);  // the boss took its guards along
        StageManager::s_startStageNo = 1;
    }
}

TEST_F(BossStageTest, ANewPlayerTakesTheFirstLessonsOnStageOneBeforeTheChosenStage) {
    StageManager::s_startStageNo = 38;
    vellomir::SaveDataManager::I()->userTutorialId() = 0;  // a new player
    vellomir::SaveDataManager::I()->Save(false);
    m_game.Launch(vellomir::SceneId::Stage);
    // The first lesson opens once the stage is set up.
    ASSERT_TRUE(m_game.RunUntil([] { return vellomir::TutorialManager::IsValid() && vellomir::TutorialManager::I()->IsOpen(); }));
    EXPECT_EQ(Stage().NowStageNo(), 1);
    EXPECT_EQ(StageManager::StartStageNo(), 1);
    vellomir::SaveDataManager::I()->userTutorialId() = static_cast<int>(vellomir::TutorialId::SecondEnd);
    EXPECT_EQ(StageManager::StartStageNo(), 38);
}

}  // namespace
}  // namespace stage_test
