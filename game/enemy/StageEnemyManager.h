#pragma once
// StageEnemyManager: the registry of live ghosts. It loads the enemy templates, reads each stage's
// spawn layout and enemy list, creates the ghosts on the shuffled spawn points (one of them carrying
// the stage's battery), keeps the live list in the order ghosts were added and finishes every death,
// escape and eating. When the live count falls to the next stage's threshold it reports few left
// (RunReports); the stage controller then starts the next stage, whose ghosts join the survivors.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/resources/Template.h"
#include "engine/routine/Routine.h"
#include "game/base/Singleton.h"
#include "game/data/StageData.h"
#include "game/enemy/EnemyBase.h"

namespace vellomir {

class StageEnemyManager : public Singleton<StageEnemyManager> {
public:
    // Its frame hook runs after every ghost's, so the numbers stand where the ghosts moved to.
    static constexpr int EXECUTION_ORDER = 100;
    static inline const glm::vec3 TutorialPos{5.0f, 0.0f, 0.0f};
    // Formation offsets of a stage (fixed movers shift by one of them).
    static constexpr std::array<glm::vec2, 9> OffsetTable{{
        {0, 0}, {3, 0}, {-3, 0}, {0, 3}, {0, -3}, {2, 2}, {-2, 2}, {-2, -2}, {2, -2},
    }};

    struct RandomPosData {
        int rand = 0;  // 0 to 99
        int no = 0;    // a spawn point index
    };

    // Set in the scene: the parent of every ghost (switching it off hides them all).
    engine::Ref<engine::Transform> m_enemyRoot;

    float EnemyRevisionRatio() const { return m_enemyRevisionRatio; }
    int positionNo() const { return m_positionNo; }
    int stageRandNo() const { return m_stageRandNo; }
    const std::vector<glm::vec3>& nowPoses() const { return m_nowPoses; }
    // The live ghosts, in the order they were added.
    std::vector<EnemyBase*> Enemies() const;
    // The same without a copy: references to the ghosts added (a gone one reads as none).
    const std::vector<engine::Ref<EnemyBase>>& EnemyRefs() const { return m_enemies; }
    int EnemyNum() const;

    // Every ghost's number brought up to date in one pass, with what they share found once.
    void Update() override;
    // Loads every enemy template (once per stage scene).
    void Load();
    void Setup() {}
    // The spawn layout and strength of a stage (1-based; laps past the table grow stronger).
    void LoadStageData(int stageNo);
    // Creates the current stage's ghosts; they join any still alive.
    void CreateEnemies();
    // A kill (the ghost has run its PrevDeath): off the list, its death begins, a boss clears the
    // stage, and the next stage may begin.
    void Death(EnemyBase* enemy);
    // A ghost left the stage: removed at once, nothing given.
    void Escape(EnemyBase* enemy);
    // eatEnemy eats eatableEnemy, which is removed at once and gives nothing.
    void Eatable(EnemyBase* eatEnemy, EnemyBase* eatableEnemy);
    // Adds a ghost that another ghost created.
    void EntryEnemy(EnemyBase* enemy);
    bool IsAllDeath() const;
    void AllEndDamage();
    void AllDamage(int damage);
    void StopEnemyAll();
    void PlayEnemyAll();
    void AllDelete();
    void SetRootEnable(bool isEnable);
    // The tutorial's ghost: never on the live list, so it never starts a next stage.
    void LoadTutorialData();

    // The formation offset for the current light position: one lying farther than 3 from it.
    int GetStageRandNo() const;

private:
    // Drops list entries whose ghost is gone (destroyed with the scene or by others).
    void Prune();
    void Remove(EnemyBase* enemy);
    void CheckNextStage();
    // The ids of a stage's ghosts in spawn order, at most count of them.
    static std::vector<int> ListEnemyIds(const StageData& stage, int count);
    int BatteryIndex(const std::vector<int>& ids) const;
    EnemyBase* CreateEnemy(const std::string& key, const EnemyModel& model);
    engine::Routine DelayDeath(engine::Ref<EnemyBase> enemy);

    std::map<std::string, std::shared_ptr<engine::Template>> m_enemyRefs;
    std::vector<engine::Ref<EnemyBase>> m_enemies;
    engine::Ref<EnemyBase> m_tutorialEnemy;  // off the list, but its number shows too
    std::vector<glm::vec3> m_nowPoses;
    float m_enemyRevisionRatio = 1.0f;
    int m_positionNo = 1;
    int m_stageRandNo = 0;
};

}  // namespace vellomir
