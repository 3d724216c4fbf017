/*
 * Wraps each scene's builder so that its result is checked every time the scene is built. The
 * registered function runs the builder, then looks for the controller object and its camera, then
 * asks each needed manager whether it exists; the checks must follow the builder, which makes what
 * they look for.
 */
#include "game/scenes/SceneAssembly.h"

#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "game/base/AppLayer.h"

namespace vellomir {
namespace {

void VerifyScene(const std::string& sceneName) {
    // For "Loading" this looks for "LoadingScene", the same rule MakeController names the object
    // by.
    const std::string objectName = sceneName + "Scene";
    engine::GameObject* controllerObject = nullptr;
    // Roots being destroyed do not count, so a dying controller of the same name cannot satisfy
    // the check. If several live roots match, the last one is examined.
    for (engine::GameObject* root : engine::World::Current().Roots())
        if (root->name() == objectName && !root->IsDestroying()) controllerObject = root;
    ENGINE_ASSERT(controllerObject, "scene \"" + sceneName + "\" has no object named \"" + objectName +
                                        "\": its builder must make the controller object (MakeController)");
    SceneBase* controller = controllerObject->GetComponent<SceneBase>();
    ENGINE_ASSERT(controller, "scene \"" + sceneName + "\": \"" + objectName + "\" carries no scene controller");
    ENGINE_ASSERT(controller->m_systemCamera, "scene \"" + sceneName + "\": the controller on \"" + objectName +
                                                  "\" has no system camera assigned");
}

void VerifyNeeds(const std::string& sceneName, const std::vector<SceneNeeds>& needs) {
    for (const SceneNeeds& need : needs)
        for (const SceneNeeds::Manager& manager : need.managers)
            ENGINE_ASSERT(manager.isValid(), "scene \"" + sceneName + "\" was assembled without " + manager.type + ": " +
                                                 need.builder + " must add it");
}

}  // namespace

void RegisterSceneBuilder(const std::string& sceneName, std::function<void()> builder, std::vector<SceneNeeds> needs) {
    // The function owns its copies of the name, builder and needs, because it runs after this call
    // has returned.
    engine::Scenes::Register(sceneName, [sceneName, builder = std::move(builder), needs = std::move(needs)] {
        builder();
        VerifyScene(sceneName);
        VerifyNeeds(sceneName, needs);
    });
}

engine::Camera& MakeSystemCamera(engine::GameObject& object) {
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.SetCullingMask(AppLayerMask(AppLayer::UI));
    camera.SetClearFlags(engine::Camera::ClearFlags::SolidColor);
    camera.SetBackgroundColor(engine::colors::BLACK);
    camera.SetOrthographic(true);
    camera.SetDepth(100.0f);
    return camera;
}

}  // namespace vellomir
