/*
 * Takes a scene from its first moment to running play. Awake makes sure the application object
 * exists, WaitReady holds until it is up, and Initialize enters the scene with the manager and
 * starts the loading routine. Once m_isLoaded is set, that routine starts the fade-in and hooks up
 * the tutorial; the end of the fade calls CompleteSetup, which lets SceneUpdate run. End darkens
 * the screen again and shows the loading icon before handing on.
 */
#include "game/app/SceneBase.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/app/App.h"
#include "game/app/FadeManager.h"
#include "game/app/LoadingManager.h"
#include "game/app/SceneManager.h"
#include "game/save/SaveDataManager.h"
#include "game/tutorial/TutorialManager.h"

namespace vellomir {
namespace {

void CreateApplication() {
    auto application = engine::Resources::Load<engine::Template>(SceneBase::APPLICATION_TEMPLATE);
    ENGINE_ASSERT(application, "the \"Prefabs/Application\" template is missing: register the game (RegisterGame) before loading a scene");
    engine::GameObject& object = engine::Instantiate(*application);
    object.SetName("Application");
    engine::Transform& transform = object.transform();
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalEulerAngles(glm::vec3(0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
}

}  // namespace

void SceneBase::Awake() {
    // Any scene can therefore be the first one opened; later ones find the App already there.
    if (!App::IsValid()) CreateApplication();
}

void SceneBase::Start() { StartRoutine(WaitReady()); }

void SceneBase::Update() {
    if (m_isUpdate) SceneUpdate();
}

engine::Routine SceneBase::WaitReady() {
    while (!App::I()->ready()) co_await engine::NextFrame{};
    while (!SaveDataManager::IsValid()) co_await engine::NextFrame{};
    Initialize();
}

void SceneBase::Initialize() {
    m_isLoaded = false;
    m_isUpdate = false;
    SceneManager& sceneManager = *SceneManager::I();
    sceneManager.EntryScene(*this);
    // The object's name is consulted only when the manager holds no id.
    m_sceneId = sceneManager.sceneId() != SceneId::None ? sceneManager.sceneId() : ResolveSceneId();
    App::I()->SetSystemCamera(m_systemCamera.Get());
    // Stops an earlier loading routine, so that a repeated Initialize does not run Setup twice.
    StopRoutine(m_loading);
    m_loading = StartRoutine(LoadingRoutine());
}

SceneId SceneBase::ResolveSceneId() const {
    const std::string& name = gameObject().name();
    std::optional<SceneId> id = SceneIdFromObjectName(name);
    ENGINE_ASSERT(id, "scene controller object \"" + name +
                          "\" names no scene: name it after its scene followed by \"Scene\" (\"BootScene\")");
    return *id;
}

engine::Routine SceneBase::LoadingRoutine() {
    StartRoutine(Load());
    while (true) {
        co_await engine::NextFrame{};
        // The loop has no time limit: until something sets m_isLoaded, the scene stays in loading.
        if (!m_isLoaded) continue;
        co_await engine::NextFrame{};
        Setup();
        TriggerTutorial();
        co_return;
    }
}

engine::Routine SceneBase::Load() {
    co_await engine::NextFrame{};
    m_isLoaded = true;
}

void SceneBase::Setup() { FadeManager::I()->FadeIn(CompleteSetupCallback(), FADE_IN_TIME); }

void SceneBase::CompleteSetup() {
    LoadingManager::I()->HideIcon();
    m_isUpdate = true;
    engine::Log::Debug("Setup complete:" + std::string(SceneIdName(m_sceneId)));
}

std::function<void()> SceneBase::CompleteSetupCallback() {
    // The fade can outlast the scene, so the callback holds a Ref and does nothing once the scene
    // is gone.
    engine::Ref<SceneBase> self(this);
    return [self] {
        if (self) self->CompleteSetup();
    };
}

void SceneBase::End(std::function<void()> onComplete) {
    // The callback captures only onComplete, not this, so it does not depend on the scene still
    // existing when the fade ends.
    FadeManager::I()->FadeOut(
        [onComplete = std::move(onComplete)] {
            LoadingManager::I()->ShowIcon();
            if (onComplete) onComplete();
        },
        FADE_OUT_TIME);
}

void SceneBase::TriggerTutorial() {
    // The tutorial's words go to this scene from now on; a scene that is gone hears none.
    const engine::Ref<SceneBase> self(this);
    TutorialManager& tutorial = *TutorialManager::I();
    tutorial.SetSceneHook([self](const std::string& param) {
        if (self) self->CallTutorial(param);
    });
    // Comes after the hook is set, so that words sent during this call already reach this scene.
    tutorial.TriggerScene(m_sceneId);
}

void SceneBase::CallTutorial(const std::string&) {}

}  // namespace vellomir
