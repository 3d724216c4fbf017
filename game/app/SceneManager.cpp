/*
 * A scene change takes two loads: RequestLoadScene stores the target in m_sceneId and loads
 * Loading, and NextLoadScene later reads that field, so it has to follow a request.
 */
#include "game/app/SceneManager.h"

#include <string>

#include "engine/core/Scenes.h"
#include "game/app/App.h"
#include "game/app/SceneBase.h"

namespace vellomir {

void SceneManager::RequestLoadScene(SceneId sceneId) {
    SceneBase* scene = m_nowScene.Get();
    if (!scene) {
        LoadLoadingScene(sceneId);
        return;
    }
    // End may complete after this manager is destroyed, so the callback holds a Ref and does
    // nothing once that is empty.
    engine::Ref<SceneManager> self(this);
    scene->End([self, sceneId] {
        if (self) self->LoadLoadingScene(sceneId);
    });
}

void SceneManager::LoadLoadingScene(SceneId sceneId) {
    m_sceneId = sceneId;
    engine::Scenes::LoadAsync(std::string(SceneIdName(SceneId::Loading)));
}

void SceneManager::NextLoadScene() { engine::Scenes::LoadAsync(std::string(SceneIdName(m_sceneId))); }

void SceneManager::ReturnBoot() {
    engine::Destroy(App::I()->gameObject());
    engine::Scenes::LoadAsync(std::string(SceneIdName(SceneId::Boot)));
}

SceneBase* SceneManager::nowScene() const { return m_nowScene.Get(); }

void SceneManager::EntryScene(SceneBase& scene) { m_nowScene = engine::Ref<SceneBase>(scene); }

}  // namespace vellomir
