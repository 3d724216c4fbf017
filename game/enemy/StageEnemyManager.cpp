/*
 * Turns stage data into ghosts and carries each one from spawn to removal. Load must fill the
 * template map and LoadStageData the spawn points before CreateEnemies can place anything. From
 * then on m_enemies is the shared state: Death, Escape and Eatable each take a ghost off it and
 * end in CheckNextStage, which compares what is left with the next stage's threshold. The list
 * holds references that can go empty when a ghost is destroyed elsewhere, so readers test each
 * entry. The tutorial's ghost is held apart and reaches only the number update.
 */
#include "game/enemy/StageEnemyManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/StageData.h"
#include "game/enemy/EnemyKeys.h"
#include "game/sound/StageSe.h"
#include "game/enemy/SpawnLayout.h"
#include "game/hud/StageUIManager.h"
#include "game/light/StageLightManager.h"
#include "game/run/RunReports.h"
#include "game/tuning/StageParamManager.h"
#include "game/tutorial/TutorialManager.h"

namespace vellomir {

namespace {

constexpr int TUTORIAL_ENEMY_ID = 1001;
constexpr int BATTERY_FIRST_LAYOUT = 10;
// Rows of the boss stages (12, 25, 38, 50), which grow by the smaller lap bonus.
constexpr std::array BOSS_ROWS{11, 24, 37, 49};

const StageData& CurrentStageData(int offset = 0) {
    const RunState& run = RunReports::I()->run();
    return run.stageDataManager().GetStageData(run.NowStageNo() + offset);
}

}  // namespace

// Returns a snapshot of plain pointers, so a caller may destroy ghosts or clear m_enemies while
// walking it. Use it at once; unlike a Ref, a kept pointer does not notice that its ghost is gone.
std::vector<EnemyBase*> StageEnemyManager::Enemies() const {
    std::vector<EnemyBase*> live;
    live.reserve(m_enemies.size());
    for (const auto& enemy : m_enemies)
        if (EnemyBase* e = enemy.Get()) live.push_back(e);
    return live;
}

int StageEnemyManager::EnemyNum() const {
    return static_cast<int>(std::count_if(m_enemies.begin(), m_enemies.end(), [](const engine::Ref<EnemyBase>& e) { return static_cast<bool>(e); }));
}

void StageEnemyManager::Update() {
    const EnemyBase::NumberLook look = EnemyBase::NumberLook::Now();
    StageToHud map;  // made by the first number, for all
    for (const engine::Ref<EnemyBase>& ref : m_enemies)
        if (EnemyBase* enemy = ref.Get()) enemy->UpdateNumber(look, map);
    if (EnemyBase* enemy = m_tutorialEnemy.Get()) enemy->UpdateNumber(look, map);
}

// A template that fails to load gets no map entry, and that absence is what CreateEnemies and
// LoadTutorialData test for.
void StageEnemyManager::Load() {
    for (std::string_view key : ENEMY_KEYS) {
        std::string name(key);
        if (auto prefab = engine::Resources::Load<engine::Template>(std::string(ENEMY_TEMPLATE_FOLDER) + name))
            m_enemyRefs[name] = std::move(prefab);
    }
}

void StageEnemyManager::LoadStageData(int stageNo) {
    const StageDataManager& stages = RunReports::I()->run().stageDataManager();
    const StageData& data = stages.GetStageData(stageNo);
    // A position number of 0 in the stage data selects layout 1.
    m_positionNo = data.m_positionNo != 0 ? data.m_positionNo : 1;
    m_nowPoses = LoadSpawnLayout(m_positionNo);
    // The table holds percent: 150 gives a factor of 1.5.
    m_enemyRevisionRatio = static_cast<float>(data.m_enemyRevision) / 100.0f;
    // At least 1, so that an empty table cannot cause a division by zero below.
    int rows = std::max(stages.StageCount(), 1);
    int lap = (stageNo - 1) / rows;
    // With 50 rows, stage 62 gives lap 61 / 50 = 1 and row 61 % 50 = 11, a boss row, so one boss
    // bonus is added. Stages 1 to 50 are lap 0 and get none.
    if (lap >= 1) {
        int row = (stageNo - 1) % rows;
        bool isBossRow = std::find(BOSS_ROWS.begin(), BOSS_ROWS.end(), row) != BOSS_ROWS.end();
        // Added as they are: the factor grows by whole multiples per lap.
        m_enemyRevisionRatio += static_cast<float>(lap) * (isBossRow ? StageParamManager::STAGE_LAP_ENEMY_REVISION_BOSS
                                                                      : StageParamManager::STAGE_LAP_ENEMY_REVISION);
    }
}

// The distance must exceed 3, so an offset at exactly 3 is out. A light at (3, 0) leaves indices
// 2, 3, 4, 6 and 7. A light at the centre, also assumed when there is no light manager, rules out
// all nine, and then the draw is among all of them.
int StageEnemyManager::GetStageRandNo() const {
    glm::vec2 light(0.0f);
    if (const StageLightManager* lightManager = StageLightManager::I()) light = glm::vec2(lightManager->LightPos());
    std::vector<int> candidates;
    for (std::size_t j = 0; j < OffsetTable.size(); ++j)
        if (glm::distance(OffsetTable[j], light) > 3.0f) candidates.push_back(static_cast<int>(j));
    if (candidates.empty()) return engine::Random::Range(0, static_cast<int>(OffsetTable.size()));
    return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

// Walks the groups in order and starts over until count is reached: two of A and one of B with a
// count of 5 give A A B A A.
std::vector<int> StageEnemyManager::ListEnemyIds(const StageData& stage, int count) {
    std::vector<int> ids;
    while (static_cast<int>(ids.size()) < count) {
        std::size_t before = ids.size();
        for (const auto& entry : stage.m_enemyData) {
            if (!entry) continue;
            for (int n = 0; n < entry->m_num && static_cast<int>(ids.size()) < count; ++n) ids.push_back(entry->m_enemyId);
        }
        if (ids.size() == before) break;  // a list of empty groups never fills
    }
    return ids;
}

// A draw that lands on a no-battery id is not repeated but falls back to index 0, as the first
// battery layout does without drawing. For an empty list the 0 matches no ghost.
int StageEnemyManager::BatteryIndex(const std::vector<int>& ids) const {
    if (ids.empty() || m_positionNo == BATTERY_FIRST_LAYOUT) return 0;
    int index = engine::Random::Range(0, static_cast<int>(ids.size()));
    return IsNoBatteryId(ids[static_cast<std::size_t>(index)]) ? 0 : index;
}

void StageEnemyManager::CreateEnemies() {
    // Each spawn point gets a random key and the points are sorted by it, so the k-th ghost takes
    // the k-th shuffled point and no point is used twice.
    std::vector<RandomPosData> shuffled;
    for (std::size_t i = 0; i < m_nowPoses.size(); ++i)
        shuffled.push_back({engine::Random::Range(0, 100), static_cast<int>(i)});
    // Stable, so that a seed replays the same placement whatever the sort's treatment of ties.
    std::stable_sort(shuffled.begin(), shuffled.end(), [](const RandomPosData& a, const RandomPosData& b) { return a.rand > b.rand; });

    const StageData& stage = CurrentStageData();
    m_stageRandNo = GetStageRandNo();
    // Capped by the spawn points, which keeps shuffled[k] in range below: 12 ghosts wanted on 8
    // points gives 8.
    int count = std::min(stage.m_enemyNum, static_cast<int>(m_nowPoses.size()));
    std::vector<int> ids = ListEnemyIds(stage, count);
    int battery = BatteryIndex(ids);
    // Drawn once, like m_stageRandNo, so all ghosts of this batch receive the same values.
    int randTableNo = engine::Random::Range(0, EnemyBase::RandTableNum);

    const GlobalDataManager* data = GlobalDataManager::I();
    for (std::size_t k = 0; k < ids.size(); ++k) {
        bool hasBattery = static_cast<int>(k) == battery;
        std::string key = EnemyKey(ids[k], hasBattery);
        const EnemyModel* model = data ? data->GetEnemyModel(ids[k]) : nullptr;
        if (!m_enemyRefs.contains(key) || !model) {
            engine::Log::Error(model ? key : key + " (no row in Data/Enemy)");
            continue;
        }
        int tableNo = shuffled[k].no;
        EnemyBase* enemy = CreateEnemy(key, *model);
        if (!enemy) continue;
        enemy->SetPos(randTableNo, m_positionNo, tableNo, m_stageRandNo);
        enemy->SetHasBattery(hasBattery);
        glm::vec2 offset = enemy->GetOffsetPos(m_stageRandNo);
        glm::vec3 spawn = m_nowPoses[static_cast<std::size_t>(tableNo)];
        // The position has to be in place before the ghost's Start, because the orbiting movers
        // take their radius and angle from it there.
        enemy->transform().SetLocalPosition({offset.x + spawn.x, offset.y + spawn.y, 0.0f});
        enemy->SetStartPos();
        m_enemies.emplace_back(enemy);
    }
}

// The key must already be in m_enemyRefs: operator[] would insert an empty pointer for an unknown
// one, and the call through it would crash. SetData runs here, ahead of Start, where the movers
// turn the row's speed into their steps.
EnemyBase* StageEnemyManager::CreateEnemy(const std::string& key, const EnemyModel& model) {
    engine::GameObject& object = m_enemyRefs[key]->Instantiate(m_enemyRoot.Get());
    EnemyBase* enemy = object.GetComponent<EnemyBase>();
    if (!enemy) {
        engine::Log::Error(std::string(ENEMY_TEMPLATE_FOLDER) + key + " carries no enemy component");
        engine::Destroy(object);
        return nullptr;
    }
    enemy->Reset();
    enemy->SetAction(true);
    enemy->SetData(model);
    return enemy;
}

// By handle, which needs no lookup per entry: a stage of many ghosts removes several a frame. Refs
// of ghosts gone otherwise stay until the next Prune; every reader skips them.
void StageEnemyManager::Remove(EnemyBase* enemy) {
    const engine::Handle handle = enemy->GetHandle();
    std::erase_if(m_enemies, [handle](const engine::Ref<EnemyBase>& e) { return e.GetHandle() == handle; });
}

void StageEnemyManager::Prune() {
    std::erase_if(m_enemies, [](const engine::Ref<EnemyBase>& e) { return !e; });
}

// Prune comes first because the size would otherwise count ghosts that are already gone. With a
// threshold of 2, three left do nothing and two left report.
void StageEnemyManager::CheckNextStage() {
    if (TutorialManager::IsValid() && TutorialManager::I()->IsOpen()) return;
    Prune();
    if (static_cast<int>(m_enemies.size()) <= CurrentStageData(1).m_nextStageEnemyNum) RunReports::I()->ReportFewLeft();
}

void StageEnemyManager::Death(EnemyBase* enemy) {
    if (!enemy) return;
    // Taken off the list before the boss branch, so that a dying boss is not destroyed with the
    // others and can play out its death animation.
    Remove(enemy);
    enemy->PreDeath();
    if (IsBossId(enemy->id())) {
        for (EnemyBase* other : Enemies()) engine::Destroy(other->gameObject());
        m_enemies.clear();
    }
    StartRoutine(DelayDeath(enemy));
    CheckNextStage();
}

// Holds a Ref because the ghost may be destroyed during the wait, so it is tested again after
// every frame. The battery's time is given before the wait, in hundredths of a second: 500 gives
// back 5 seconds.
engine::Routine StageEnemyManager::DelayDeath(engine::Ref<EnemyBase> enemy) {
    if (enemy && enemy->hasBattery()) {
        float time = StageParamManager::I()->STAGE_CLEAR_ADD_TIME_NORMAL() / 100.0f;
        RunReports::I()->ReportTimeBack(time);
        if (StageUIManager* hud = StageUIManager::I()) hud->StartAddTimeAnim(time, enemy->transform().position(), nullptr);
    }
    while (enemy && enemy->deathAnim() && enemy->deathAnim()->isPlaying()) co_await engine::NextFrame{};
    if (enemy) engine::Destroy(enemy->gameObject());
}

// Skips PreDeath and DelayDeath, so a battery carried by this ghost gives no time back.
void StageEnemyManager::Escape(EnemyBase* enemy) {
    if (!enemy) return;
    Remove(enemy);
    engine::Destroy(enemy->gameObject());
    RunReports::I()->ReportEscape();
    CheckNextStage();
}

// Eat runs while the eaten ghost still exists. The loss is reported just as an escape is.
void StageEnemyManager::Eatable(EnemyBase* eatEnemy, EnemyBase* eatableEnemy) {
    if (!eatEnemy || !eatableEnemy) return;
    eatEnemy->Eat(eatableEnemy);
    Remove(eatableEnemy);
    engine::Destroy(eatableEnemy->gameObject());
    RunReports::I()->ReportEscape();
    CheckNextStage();
}

// Enter a ghost only once, since a second entry would count it twice.
void StageEnemyManager::EntryEnemy(EnemyBase* enemy) {
    if (enemy) m_enemies.emplace_back(enemy);
}

// Dying ghosts are off the list already, so this can be true while death animations still play.
bool StageEnemyManager::IsAllDeath() const { return EnemyNum() == 0; }

void StageEnemyManager::AllEndDamage() {
    // EndDamage leaves the registry as it is, so no copy of the list (this runs at every lift).
    for (const engine::Ref<EnemyBase>& ref : m_enemies)
        if (EnemyBase* enemy = ref.Get()) enemy->EndDamage();
}

void StageEnemyManager::AllDamage(int damage) {
    // Walks a copy, because a death erases from m_enemies and a new ghost appends to it, and
    // either would break a loop over the list itself.
    for (const engine::Ref<EnemyBase>& ref : std::vector(m_enemies)) {
        EnemyBase* enemy = ref.Get();
        if (!enemy) continue;
        // Skipped when the effect is already on, as a second StartDamage would slow a slowing
        // mover again, from half speed to a quarter at the default factor.
        if (!enemy->IsDamageEffectEnable()) enemy->StartDamage();
        enemy->Damage(damage);
    }
}

void StageEnemyManager::StopEnemyAll() {
    for (EnemyBase* enemy : Enemies()) enemy->SetAction(false);
    StopStageSe(0);
}

void StageEnemyManager::PlayEnemyAll() {
    for (EnemyBase* enemy : Enemies()) enemy->SetAction(true);
}

// Reaches listed ghosts only; one already dying is destroyed by its own DelayDeath.
void StageEnemyManager::AllDelete() {
    for (EnemyBase* enemy : Enemies()) engine::Destroy(enemy->gameObject());
    m_enemies.clear();
}

void StageEnemyManager::SetRootEnable(bool isEnable) {
    if (m_enemyRoot) m_enemyRoot->gameObject().SetActive(isEnable);
}

// Leaves quietly when the template or the data row is absent, and then m_tutorialEnemy stays as it
// was.
void StageEnemyManager::LoadTutorialData() {
    auto found = m_enemyRefs.find(EnemyKey(TUTORIAL_ENEMY_ID, false));
    const GlobalDataManager* data = GlobalDataManager::I();
    const EnemyModel* model = data ? data->GetEnemyModel(TUTORIAL_ENEMY_ID) : nullptr;
    if (found == m_enemyRefs.end() || !model) return;
    if (EnemyBase* enemy = CreateEnemy(found->first, *model)) {
        enemy->transform().SetLocalPosition(TutorialPos);
        m_tutorialEnemy = enemy;
    }
}

}  // namespace vellomir
