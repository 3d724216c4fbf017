/*
 * Brings the game up in one routine spread over frames, which Start launches once Initialize has
 * lowered the ready flag. Faults in the templates and the tutorial tables go to StartupFault and
 * are acted on at a single point, after the save has loaded. From there the routine either quits
 * with the flag still down, or sets up the tutorial, directly or from the sign-in's callbacks, and
 * raises the flag.
 */
#include "game/app/App.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/resources/TemplateAudit.h"
#include "engine/ui/Canvas.h"
#include "game/app/AppDialogManager.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/ServerDataManager.h"
#include "game/data/StartupFault.h"
#include "game/save/OnlineSaveDataManager.h"
#include "game/save/SaveDataManager.h"
#include "game/sound/SoundManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialTableCheck.h"

namespace vellomir {

void App::Initialize() {
    engine::DontDestroyOnLoad(gameObject());
    m_ready = false;
    engine::Time::SetTargetFrameRate(FRAME_RATE);
}

void App::Start() { StartRoutine(StartUp()); }

void App::SetSystemCamera(engine::Camera* camera) {
    // Every canvas of ours is a screen canvas (the toolkit has no world-space ones).
    for (engine::Canvas* canvas : gameObject().GetComponentsInChildren<engine::Canvas>(true)) canvas->SetWorldCamera(camera);
}

void App::RegisterSounds() {
    SoundManager& sound = *SoundManager::I();
    // Every integer from Start to End, both included, is cast to an id and loaded, so a new id has
    // to lie between the two.
    for (int id = static_cast<int>(BgmId::Start); id <= static_cast<int>(BgmId::End); ++id)
        sound.LoadBgm(static_cast<BgmId>(id));
    for (int id = static_cast<int>(SeId::Start); id <= static_cast<int>(SeId::End); ++id)
        sound.LoadSe(static_cast<SeId>(id));
}

engine::Routine App::StartUp() {
    RegisterSounds();
    ServerDataManager::I()->InitDatabase();
    // The request is answered over later frames. The tables are read only after the wait below, so
    // the tutorial check must stay behind it.
    GlobalDataManager::I()->RequestData();
    while (!GlobalDataManager::I()->isRequestData()) co_await engine::NextFrame{};
    CheckTemplateFiles();
    const GlobalDataManager& tables = *GlobalDataManager::I();
    if (auto fault = CheckTutorialTables(tables.tutorialModels(), tables.tutorialEventModels()))
        StartupFault::Raise(*fault);
    SaveDataManager::I()->Load();
    // Shipped data the game cannot play on: never ready; the fault is logged and the program ends non-zero.
    if (StartupFault::IsRaised()) {
        // Leaving here keeps m_ready false, so a scene waiting in WaitReady does not begin while
        // the program shuts down.
        engine::Platform::Quit();
        co_return;
    }

    // With no online save manager there is nothing to wait for, and the game is ready in this same
    // step.
    if (!OnlineSaveDataManager::IsValid()) {
        TutorialManager::I()->Setup();
        SetReady();
        co_return;
    }
    SaveDataManager& save = *SaveDataManager::I();
    // Both callbacks set up the tutorial, so it is set up whichever of them is called; only the
    // first shows a dialog. The wait on the dialog comes last, which holds back ready until the
    // player has closed it.
    OnlineSaveDataManager::I()->SignIn(
        save.onlineSaveDataMailAddress(), save.onlineSaveDataPassword(), false,
        [](const engine::crypto::Bytes&) {
            AppDialogManager::I()->Show(SYNC_MESSAGE);
            TutorialManager::I()->Setup();
        },
        [](bool) { TutorialManager::I()->Setup(); });
    while (OnlineSaveDataManager::I()->IsLoaded()) co_await engine::NextFrame{};
    while (AppDialogManager::I()->IsShow()) co_await engine::NextFrame{};
    SetReady();
}

void App::CheckTemplateFiles() {
    // A template of the wrong shape would fail far from its cause, when a stage first spawns from it.
    for (const std::string& fault : engine::FindUnusableTemplateFiles(TEMPLATE_FOLDER))
        StartupFault::Raise("Start-up stops: the template " + fault);
}

void App::SetReady() {
    m_ready = true;
    engine::Log::Debug("App ready");
}

}  // namespace vellomir
