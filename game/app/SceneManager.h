#pragma once
// SceneManager: the scene switcher on the application object. Every change of scene ends the current
// scene (its fade-out), passes through the "Loading" scene and then loads the requested one.
#include "engine/core/Ref.h"
#include "game/base/SceneId.h"
#include "game/base/Singleton.h"

namespace vellomir {

class SceneBase;

class SceneManager : public Singleton<SceneManager> {
public:
    // Leaves the current scene and goes to sceneId through the loading scene; returns at once.
    // With no current controller the loading scene starts loading at once. While the loading scene
    // is current the request is lost (its End never completes).
    void RequestLoadScene(SceneId sceneId);
    // Starts loading the scene that was last requested (called by the loading scene).
    void NextLoadScene();
    // Destroys the application object and loads the boot scene, which starts the application afresh.
    void ReturnBoot();
    // Makes scene the current controller (each controller does, when it initialises).
    void EntryScene(SceneBase& scene);

    SceneBase* nowScene() const;
    SceneId sceneId() const { return m_sceneId; }

private:
    void LoadLoadingScene(SceneId sceneId);

    engine::Ref<SceneBase> m_nowScene;
    SceneId m_sceneId = SceneId::None;
};

}  // namespace vellomir
