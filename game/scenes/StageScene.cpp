/*
 * Ties the stage scene's life cycle to StageManager and turns tutorial commands into actions on
 * the stage, its HUD, light and menu. Initialize, Load and Setup add the stage's own work to the
 * base scene's steps. CallTutorial searches the command text for a known word, runs that word's
 * action and then passes the text on to the base class. The actions fetch the managers when they
 * run, so these must exist by then.
 */
#include "game/scenes/StageScene.h"

#include <functional>
#include <string_view>

#include "game/enemy/StageEnemyManager.h"
#include "game/hud/StageUIManager.h"
#include "game/light/StageLightManager.h"
#include "game/menu/MenuUIManager.h"
#include "game/save/SaveDataManager.h"
#include "game/stage/StageManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialParam.h"

namespace vellomir {
namespace {

// The number after the word in param ("ShopAdd2400" gives 2400); 0 when there is none.
int NumberAfter(std::string param, std::string_view word) {
    // Works on its own copy and removes just the first occurrence; whatever is left, before or
    // after the word, goes to the parser.
    if (const auto at = param.find(word); at != std::string::npos) param.erase(at, word.size());
    return tutorial_param::ParseInt(param).value_or(0);
}

void ShowLightForTutorial() {
    StageLightManager& light = *StageLightManager::I();
    light.StartStage();
    StageManager::I()->TutorialLightUpdateStage();
    light.ShowLight(true);
}

// Switches the item on in both the HUD and the light, which must agree; the item manager is not
// involved.
void UseItemForTutorial(bool isWide) {
    StageUIManager& hud = *StageUIManager::I();
    StageLightManager& light = *StageLightManager::I();
    if (isWide) {
        hud.OnWideItem();
        light.SetWideItem();
    } else {
        hud.OnLaserItem();
        light.SetLaserItem();
    }
    StageManager::I()->TutorialLightUpdateStage();
    light.ShowLight(true);
}

// Undoes UseItemForTutorial for the same item, then hides the light and brings back the start
// button.
void EndItemForTutorial(bool isWide) {
    StageUIManager& hud = *StageUIManager::I();
    StageLightManager& light = *StageLightManager::I();
    if (isWide) {
        hud.OffWideItem();
        hud.InitWideItem();
        light.ResetWideItem();
    } else {
        hud.OffLaserItem();
        hud.InitLaserItem();
        light.ResetLaserItem();
    }
    light.ShowLight(false);
    hud.ShowStartButton(true);
}

struct TutorialWord {
    // Matched anywhere in the command, so a word that contains another must stand earlier in the
    // list. The action receives the whole command, not just the part after the word.
    std::string_view word;
    std::function<void(const std::string& param)> act;
};

// Tested in this order, so "TouchOff" is met before "Touch" and "AttackOff" before "AttackOn".
const std::vector<TutorialWord>& Vocabulary() {
    // Built once and kept across scene loads; this works because the actions capture nothing and
    // look up their managers at each call.
    static const std::vector<TutorialWord> words = {
        {"TouchOff", [](const std::string&) { StageUIManager::I()->ShowTouch(false); }},
        {"Touch",
         [](const std::string&) {
             StageUIManager::I()->ShowTouch(true);
             StageManager::I()->NextPhaseTouch();
         }},
        {"Swipe",
         [](const std::string&) {
             // The tutorial's ghosts are loaded before the phase moves on to swiping.
             StageEnemyManager::I()->LoadTutorialData();
             StageManager::I()->NextPhaseSwipe();
         }},
        {"AttackOff", [](const std::string&) { StageManager::I()->SetAttackStop(true); }},
        {"AttackOn", [](const std::string&) { StageManager::I()->SetAttackStop(false); }},
        {"GameStart", [](const std::string&) { StageManager::I()->NextPhaseStart(); }},
        {"OneGameEndStart", [](const std::string&) { StageUIManager::I()->OneGameEndStart(); }},
        {"OneGameEndEnd", [](const std::string&) {}},
        {"ShopStart", [](const std::string&) { MenuUIManager::I()->SetShopStart(); }},
        {"ShopAdd", [](const std::string& p) { StageManager::I()->SetShopAdd(NumberAfter(p, "ShopAdd")); }},
        {"ShopEnd5", [](const std::string& p) { StageManager::I()->SetShopEnd(NumberAfter(p, "ShopEnd")); }},
        {"RetStage", [](const std::string&) { MenuUIManager::I()->SetRetStage(); }},
        {"SecondEnd", [](const std::string&) { MenuUIManager::I()->SetSecondEnd(); }},
        {"ShowLight", [](const std::string&) { ShowLightForTutorial(); }},
        {"StartAnimItemUseWide", [](const std::string&) { StageUIManager::I()->TutorialStartAnimItemUseWide(); }},
        {"SetItemUseWide", [](const std::string&) { UseItemForTutorial(true); }},
        {"EndItemUseWide", [](const std::string&) { EndItemForTutorial(true); }},
        {"StartAnimItemUseLaser", [](const std::string&) { StageUIManager::I()->TutorialStartAnimItemUseLaser(); }},
        {"SetItemUseLaser", [](const std::string&) { UseItemForTutorial(false); }},
        {"EndItemUseLaser", [](const std::string&) { EndItemForTutorial(false); }},
    };
    return words;
}

}  // namespace

void StageScene::Initialize() {
    // Until the touch tutorial is cleared, each start of the scene puts the saved progress back to
    // 0, so a player who left midway begins again. It is saved before the base class initializes.
    if (!TutorialManager::IsTutorialClear(TutorialId::Touch)) {
        SaveDataManager& save = *SaveDataManager::I();
        save.userTutorialId() = 0;
        save.TutorialSave();
    }
    SceneBase::Initialize();
}

engine::Routine StageScene::Load() {
    // This is no coroutine itself: the stage loads at once when Load is called, and the routine
    // returned is the base class's.
    StageManager::I()->Load();
    return SceneBase::Load();
}

// Setup is not finished on return; the stage manager receives the callback that completes it.
void StageScene::Setup() { StageManager::I()->Setup(CompleteSetupCallback()); }

void StageScene::CallTutorial(const std::string& param) {
    for (const TutorialWord& word : Vocabulary()) {
        // The first match wins: "TouchOff" hides the touch hint and stops there, without trying
        // "Touch". A command with no known word still reaches the base class.
        if (param.find(word.word) == std::string::npos) continue;
        word.act(param);
        break;
    }
    SceneBase::CallTutorial(param);
}

}  // namespace vellomir
