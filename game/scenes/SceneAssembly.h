#pragma once
// Scene assembly: each scene carries its controller on an object named after the scene followed by
// "Scene", with a system camera assigned to it. Scene builders make that object with MakeController;
// RegisterSceneBuilder checks the assembly after every build.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/app/SceneBase.h"

namespace vellomir {

// Registers a scene under its name; after the builder runs, a missing controller object, controller
// or system camera is a broken contract whose message names the scene and what is missing.
void RegisterSceneBuilder(const std::string& sceneName, std::function<void()> builder);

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
