#pragma once
// SceneBase: the life every scene controller shares. Created → waits for the application to be
// ready and the save data → Initialize → Load (a routine) → Setup behind a fade-in → SceneUpdate every
// frame → End with a fade-out before the next scene replaces it.
//
// Each scene carries its controller on an object named after the scene followed by "Scene"
// ("BootScene") and hands its system camera to the application object's canvases.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/base/SceneId.h"

namespace vellomir {

class SceneBase : public engine::Component {
public:
    static constexpr float FADE_IN_TIME = 0.125f;
    static constexpr float FADE_OUT_TIME = 0.25f;
    static constexpr const char* APPLICATION_TEMPLATE = "Prefabs/Application";

    // Leaves the scene: fades out, shows the loading icon, then calls onComplete.
    virtual void End(std::function<void()> onComplete);
    // A tutorial's call-function command, with its parameter text.
    virtual void CallTutorial(const std::string& param);

    SceneId sceneId() const { return m_sceneId; }
    bool isLoaded() const { return m_isLoaded; }
    bool isUpdate() const { return m_isUpdate; }

    // The scene's camera, handed to the application object's canvases (set by the scene's builder).
    engine::Ref<engine::Camera> m_systemCamera;

protected:
    // Ensures the application object exists.
    void Awake() override;
    void Start() override;
    void Update() override;

    virtual void Initialize();
    // Resumes once, then marks the scene loaded.
    virtual engine::Routine Load();
    // Fades in, then completes the set-up.
    virtual void Setup();
    virtual void SceneUpdate() {}
    // Points the tutorial's words at this scene and opens its first unfinished tutorial (right after Setup).
    void TriggerTutorial();
    // Hides the loading icon and starts the per-frame SceneUpdate.
    void CompleteSetup();
    // The Setup completion that reaches this controller only while it lives.
    std::function<void()> CompleteSetupCallback();

    bool m_isLoaded = false;
    bool m_isUpdate = false;
    SceneId m_sceneId = SceneId::None;

private:
    engine::Routine WaitReady();
    engine::Routine LoadingRoutine();
    SceneId ResolveSceneId() const;

    engine::RoutineHandle m_loading;
};

}  // namespace vellomir
