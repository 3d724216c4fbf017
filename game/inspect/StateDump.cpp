/*
 * Builds a JSON snapshot of the running game from whichever managers exist at the moment.
 * StateDump writes the frame, scene and clock, lets AddRun put the run's values at the top level,
 * and nests the light, ghosts, items and save under their own keys. A part whose manager is absent
 * becomes null, or an empty list for the ghosts, so the top-level keys stay the same in every
 * scene. The managers are only read, through their singletons.
 */
#include "game/inspect/StateDump.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/CharConv.h"
#include "engine/core/Time.h"
#include "game/app/SceneManager.h"
#include "game/enemy/EnemyBase.h"
#include "game/enemy/EnemyKeys.h"
#include "game/enemy/StageEnemyManager.h"
#include "game/light/StageItemManager.h"
#include "game/light/StageLightManager.h"
#include "game/run/RunReports.h"
#include "game/save/SaveDataManager.h"
#include "game/stage/StageManager.h"
#include "game/tuning/StageParamManager.h"

namespace vellomir {
namespace {

using Json = nlohmann::ordered_json;

// A float as the shortest decimal that reads back as the same float ("0.1", not 0.10000000149).
double Short(float value) {
    // 32 characters are more than the shortest form of a float needs. The text goes through a
    // std::string because strtod needs a terminated one.
    char buffer[32];
    auto end = engine::ToChars(buffer, buffer + sizeof buffer, value).ptr;
    return std::strtod(std::string(buffer, end).c_str(), nullptr);
}

// The phase by its name in the code, so dumps read as the stage controller does.
const char* PhaseName(RunState::PHASE phase) {
    // Indexed by the numeric value of the phase, so the order must follow the enum: 5 gives
    // "PLAY". A phase added in the middle of the enum needs its name at the same place here.
    static constexpr const char* NAMES[] = {"NONE",   "ENTRY",      "TOUCH", "SWIPE",   "START",         "PLAY",
                                            "END",    "RESULT",     "RESULT_END", "SHOP", "SETTING",     "RANKING",
                                            "LOGIN_RANKING", "COLLECTION", "DRESS", "ENDFADE", "PAUSE"};
    auto index = static_cast<std::size_t>(phase);
    // Values from 17 up have no name; a negative one becomes a huge index in the cast and ends
    // here too.
    return index < std::size(NAMES) ? NAMES[index] : "UNKNOWN";
}

// Only x and y are written; z is dropped.
Json Point(glm::vec3 position) { return Json::array({Short(position.x), Short(position.y)}); }

void AddRun(Json& dump) {
    const StageManager* stage = StageManager::IsValid() ? StageManager::I() : nullptr;
    // Values come from both the stage manager and the run reports, so if either is absent the
    // whole group is null.
    if (!stage || !RunReports::IsValid()) {
        // The same keys in the same order as the assignments below. A key added there belongs here
        // too, or it would vanish from the dump outside a stage.
        for (const char* name : {"phase", "stage", "score", "bonusScore", "combo", "maxCombo", "comboTimer", "timeLeft",
                                 "kills", "bonusCount", "bonus", "bonusTimer", "bonusGauge"})
            dump[name] = nullptr;
        return;
    }
    const RunState& run = RunReports::I()->run();
    dump["phase"] = PhaseName(run.phase());
    dump["stage"] = run.NowStageNo();
    dump["score"] = stage->score();
    dump["bonusScore"] = stage->bonusScore();
    dump["combo"] = stage->dispCombo();
    dump["maxCombo"] = stage->dispMaxCombo();
    dump["comboTimer"] = Short(stage->comboTimer());
    dump["timeLeft"] = Short(stage->LimitTime());
    dump["kills"] = stage->EnemyCount();
    dump["bonusCount"] = stage->BonusCount();
    dump["bonus"] = run.IsBonus();
    dump["bonusTimer"] = Short(stage->bonusTimer());
    // The HUD's gauge: the bonus timer's share of the bonus time (filling towards a bonus, draining in one).
    dump["bonusGauge"] = Short(std::clamp(stage->bonusTimer() / StageParamManager::BONUS_TIME, 0.0f, 1.0f));
}

Json Light() {
    if (!StageLightManager::IsValid()) return nullptr;
    const StageLightManager& light = *StageLightManager::I();
    Json out;
    // Both branches must have the type Json for the conditional to compile, hence the explicit
    // Json(nullptr).
    out["position"] = light.m_light ? Point(light.m_light->transform().position()) : Json(nullptr);
    out["radius"] = light.m_hitCollider ? Json(Short(light.m_hitCollider->radius())) : Json(nullptr);
    // Without a light object this is false, not null as the position is.
    out["visible"] = light.m_light && light.m_light->gameObject().activeInHierarchy();
    out["wide"] = light.IsWide();
    out["laser"] = light.IsLaser();
    return out;
}

Json Ghosts() {
    // Made an array explicitly, because a default Json is null and a stage without ghosts would
    // then not dump as an empty list.
    Json ghosts = Json::array();
    if (!StageEnemyManager::IsValid()) return ghosts;
    for (EnemyBase* enemy : StageEnemyManager::I()->Enemies()) {
        Json ghost;
        ghost["kind"] = enemy->id();
        ghost["key"] = EnemyKey(enemy->id(), enemy->hasBattery());
        ghost["hp"] = enemy->HP();
        ghost["hpMax"] = enemy->HPMax();
        ghost["position"] = Point(enemy->transform().position());
        ghost["lit"] = enemy->IsDamageEffectEnable();
        ghost["battery"] = enemy->hasBattery();
        // Ghosts that are already dying stay in the list for as long as the manager returns them,
        // and are told apart by this flag.
        ghost["dying"] = enemy->isPreDeath();
        ghosts.push_back(std::move(ghost));
    }
    return ghosts;
}

Json Items() {
    if (!StageItemManager::IsValid()) return nullptr;
    const StageItemManager& items = *StageItemManager::I();
    Json out;
    // nlohmann reads a list of pairs that each start with a string as an object, so this becomes
    // an object with the keys count, on and timeLeft.
    out["wide"] = {{"count", items.wideItemCount()}, {"on", items.IsWideOnOff()}, {"timeLeft", Short(items.wideEnableTime())}};
    out["laser"] = {{"count", items.laserItemCount()}, {"on", items.IsLaserOnOff()}, {"timeLeft", Short(items.laserEnableTime())}};
    return out;
}

Json Save() {
    if (!SaveDataManager::IsValid()) return nullptr;
    const SaveRecord& r = SaveDataManager::I()->record();
    Json save;
    // Comes from the manager, not the record, and tells whether the values below belong to a
    // loaded save.
    save["loaded"] = SaveDataManager::I()->isLoaded();
    save["lightDamageLevel"] = r.m_lightDamageLevel;
    save["lightSizeLevel"] = r.m_lightSizeLevel;
    save["laserSizeLevel"] = r.m_laserSizeLevel;
    save["bombDamageLevel"] = r.m_bombDamageLevel;
    save["batteryLevel"] = r.m_batteryLevel;
    save["gold"] = r.m_gold;
    save["userTutorialId"] = r.m_userTutorialId;
    save["askReviewCount"] = r.m_askReviewCount;
    save["playCount"] = r.m_playCount;
    save["presentGetTimeTick"] = r.m_presentGetTimeTick;
    save["bgmOnOff"] = r.m_bgmOnOff;
    save["seOnOff"] = r.m_seOnOff;
    save["enemyDeathNum"] = r.m_enemyDeathNum;
    save["missionClear"] = r.m_missionClear;
    save["dressNo"] = r.m_dressNo;
    save["dressItemOpen"] = r.m_dressItemOpen;
    save["starNum"] = r.m_starNum;
    save["freeTutorialIds"] = r.m_freeTutorialIds;
    save["onlineSaveDataMailAddress"] = r.m_onlineSaveDataMailAddress;
    // A dump is made to be handed around: the password only says whether there is one.
    save["onlineSaveDataPassword"] = r.m_onlineSaveDataPassward.empty() ? "" : "(set)";
    save["maxScore"] = r.m_maxScore;
    save["maxEnemyCount"] = r.m_maxEnemyCount;
    save["maxCombo"] = r.m_maxCombo;
    save["maxBonusNum"] = r.m_maxBonusNum;
    save["consent"] = r.m_consent;
    save["language"] = r.m_language;
    return save;
}

}  // namespace

Json StateDump(std::uint64_t frame) {
    // Starts as null and becomes an object at the first key. ordered_json keeps the order of
    // insertion, so the order of these statements is the order in the output.
    Json dump;
    dump["frame"] = frame;
    dump["scene"] = SceneManager::IsValid() ? Json(std::string(SceneIdName(SceneManager::I()->sceneId()))) : Json(nullptr);
    dump["clock"] = engine::Time::timeAsDouble();
    AddRun(dump);
    dump["light"] = Light();
    dump["ghosts"] = Ghosts();
    dump["items"] = Items();
    dump["save"] = Save();
    return dump;
}

// Without an indent argument dump() writes no line breaks, and those inside strings are escaped,
// so the result is one line. It throws if a string is not valid UTF-8.
std::string StateDumpLine(std::uint64_t frame) { return StateDump(frame).dump(); }

}  // namespace vellomir
