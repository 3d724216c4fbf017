#pragma once
// StageFixture: the real stage scene on the headless backend, with a save whose tutorials are past
// Attack, waiting at the start button. Tests place their own ghosts and move the finger.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/app/App.h"
#include "game/data/GlobalDataManager.h"
#include "game/enemy/EnemyBase.h"
#include "game/enemy/EnemyKeys.h"
#include "game/enemy/StageEnemyManager.h"
#include "game/light/StageLightManager.h"
#include "game/save/SaveDataManager.h"
#include "game/stage/StageManager.h"
#include "game/tutorial/TutorialId.h"
#include "support/GameHarness.h"

namespace stage_test {

using vellomir::EnemyBase;
using vellomir::StageEnemyManager;
using vellomir::StageLightManager;
using vellomir::StageManager;

class StageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The first launch writes a save; the second one starts from it with the tutorials done.
        m_game.Launch(vellomir::SceneId::Stage);
        ASSERT_TRUE(m_game.RunUntil([] { return vellomir::App::IsValid() && vellomir::App::I()->ready(); }));
        vellomir::SaveDataManager::I()->userTutorialId() = static_cast<int>(vellomir::TutorialId::SecondEnd);
        vellomir::SaveDataManager::I()->Save(false);
        m_game.Launch(vellomir::SceneId::Stage);
        ASSERT_TRUE(m_game.RunUntil([] {
            return StageManager::IsValid() && StageManager::I()->phase() == StageManager::PHASE::START;
        })) << "the stage never offered its start button";
    }

    static StageManager& Stage() { return *StageManager::I(); }
    static StageEnemyManager& Enemies() { return *StageEnemyManager::I(); }
    static StageLightManager& Light() { return *StageLightManager::I(); }

    // Starts a run and swaps its ghosts for two that stand in the lower corners, out of the light's
    // way, so that the run goes on (and no next stage begins) while a test works with its own.
    void StartEmptyRun() {
        Stage().OnPushStart();
        Enemies().AllDelete();
        Spawn("Enemy001001", {-6.0f, -6.0f});
        Spawn("Enemy001001", {6.0f, -6.0f});
        Frames(1);
    }

    static vellomir::EnemyModel Row(int id) { return *vellomir::GlobalDataManager::I()->GetEnemyModel(id); }

    // A ghost of the template key at a stage position, prepared as the spawner prepares one (from
    // the table's row unless one is given) and on the live list.
    EnemyBase& Spawn(const std::string& key, glm::vec2 position, int positionNo = 1, int tableNo = 0,
                     int randTableNo = 0, int stageRandNo = 0) {
        return Spawn(key, Row(std::stoi(key.substr(5, 6))), position, positionNo, tableNo, randTableNo, stageRandNo);
    }
    EnemyBase& Spawn(const std::string& key, const vellomir::EnemyModel& row, glm::vec2 position, int positionNo = 1,
                     int tableNo = 0, int randTableNo = 0, int stageRandNo = 0) {
        auto prefab = engine::Resources::Load<engine::Template>(std::string(vellomir::ENEMY_TEMPLATE_FOLDER) + key);
        EXPECT_TRUE(prefab) << key;
        engine::GameObject& object = prefab->Instantiate(Enemies().m_enemyRoot.Get());
        EnemyBase& enemy = *object.GetComponent<EnemyBase>();
        enemy.Reset();
        enemy.SetAction(true);
        enemy.SetData(row);
        enemy.SetPos(randTableNo, positionNo, tableNo, stageRandNo);
        enemy.SetHasBattery(key.ends_with("_b"));
        glm::vec2 offset = enemy.GetOffsetPos(stageRandNo);
        enemy.transform().SetLocalPosition({position.x + offset.x, position.y + offset.y, 0.0f});
        enemy.SetStartPos();
        Enemies().EntryEnemy(&enemy);
        return enemy;
    }

    // The finger: down at a screen pixel (y from the bottom), or lifted where it last was.
    void Touch(glm::vec2 pixel) {
        m_finger = pixel;
        m_game.backend().SetPointer(true, pixel);
    }
    void Lift() { m_game.backend().SetPointer(false, m_finger); }
    void Frames(int count) { m_game.Frames(count); }

    testing_support::GameHarness m_game;
    glm::vec2 m_finger{0.0f};
};

}  // namespace stage_test
