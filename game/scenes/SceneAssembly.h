#pragma once
// Scene assembly: each scene carries its controller on an object named after the scene followed by
// "Scene", with a system camera assigned to it. Scene builders make that object with MakeController;
// RegisterSceneBuilder checks the assembly after every build.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "engine/render/Camera.h"
#include "game/app/SceneBase.h"

namespace vellomir {

// Managers a scene cannot run without, and the builder that makes them (named in the message when
// one is missing): Needs<StageManager, StageParamManager>("BuildStageScene").
struct SceneNeeds {
    struct Manager {
        std::string type;
        bool (*isValid)();
    };
    std::string builder;
    std::vector<Manager> managers;
};

template <class... Managers>
SceneNeeds Needs(std::string builder) {
    return {std::move(builder), {SceneNeeds::Manager{engine::TypeName<Managers>(), &Managers::IsValid}...}};
}

// Registers a scene under its name; after the builder runs, a missing controller object, controller,
// system camera or needed manager is a broken contract whose message names the scene, what is
// missing and the builder to fix.
void RegisterSceneBuilder(const std::string& sceneName, std::function<void()> builder, std::vector<SceneNeeds> needs = {});

// The scene's system camera: it sees the UI layer and clears to black.
engine::Camera& MakeSystemCamera(engine::GameObject& object);

// Creates "<sceneName>Scene" with a system camera and the controller T, and assigns the camera.
template <class T>
T& MakeController(const std::string& sceneName) {
    engine::GameObject& object = engine::GameObject::Create(sceneName + "Scene");
    engine::Camera& camera = MakeSystemCamera(object);
    T& controller = object.AddComponent<T>();
    controller.m_systemCamera = engine::Ref<engine::Camera>(camera);
    return controller;
}

}  // namespace vellomir
