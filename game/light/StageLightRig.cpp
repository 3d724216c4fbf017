/*
 * Builds the stage light's objects in code and hands the manager a pointer to each part it drives.
 * The objects hang in a small tree: the quad and the collider are children of the spot light, so
 * moving the light carries both along, while the end light stands on its own under the root. The
 * background lights come last because they exist only when a canvas is given.
 */
#include "game/light/StageLightRig.h"

#include "engine/core/GameObject.h"
#include "engine/render/Lights.h"
#include "engine/render/Renderer.h"
#include "game/light/LightHitObject.h"
#include "game/light/StageLightManager.h"
#include "game/stage/StageParamManager.h"

namespace vellomir {

namespace {

constexpr float HIT_COLLIDER_HEIGHT = 0.1f;  // a flat capsule across the ghosts' plane

engine::GameObject& MakeObject(const char* name, engine::Transform* parent, int layer) {
    engine::GameObject& object = engine::GameObject::Create(name, parent);
    object.SetLayer(layer);
    return object;
}

}  // namespace

void BuildStageLight(StageLightManager& manager, engine::Transform& stageRoot, engine::RectTransform* bgCanvas) {
    const float distance = StageParamManager::LIGHT_DISTANCE_START;
    engine::GameObject& light = MakeObject("SpotLight", &stageRoot, GHOST_LAYER);
    // Set back along z from the root's zero plane by the starting distance, so the light begins in
    // front of the plane it shines on.
    light.transform().SetLocalPosition({0.0f, 0.0f, -distance});
    manager.m_light = &light.AddComponent<engine::SpotLight>();

    engine::GameObject& hitLight = MakeObject("HitLight", &light.transform(), HIT_LAYER);
    engine::QuadRenderer& quad = hitLight.AddComponent<engine::QuadRenderer>();
    // Additive and unlit: the quad brightens what lies behind it and takes no shading from the
    // lights built here.
    quad.material().blend = engine::Material::Blend::Additive;
    quad.material().lit = false;
    manager.m_hitLight = &hitLight;

    engine::GameObject& hitArea = MakeObject("HitCollider", &light.transform(), HIT_LAYER);
    engine::CapsuleCollider& collider = hitArea.AddComponent<engine::CapsuleCollider>();
    collider.SetDirection(engine::CapsuleCollider::Axis::Z);
    collider.SetHeight(HIT_COLLIDER_HEIGHT);
    hitArea.AddComponent<LightHitObject>();
    manager.m_hitCollider = &collider;

    engine::GameObject& endLight = MakeObject("DirectionalLight", &stageRoot, GHOST_LAYER);
    manager.m_directionalLight = &endLight.AddComponent<engine::DirectionalLight>();

    // Without a canvas the manager's three background fields keep whatever they held before the
    // call.
    if (!bgCanvas) return;
    manager.m_canvasRect = bgCanvas;
    engine::Transform& bgRoot = bgCanvas->transform();
    // The background lights take the canvas object's own layer, not GHOST_LAYER.
    int bgLayer = bgRoot.gameObject().layer();
    manager.m_bgLight = &MakeObject("BgSpotLight", &bgRoot, bgLayer).AddComponent<engine::SpotLight>();
    manager.m_bgDirectionLight = &MakeObject("BgDirectionalLight", &bgRoot, bgLayer).AddComponent<engine::DirectionalLight>();
}

}  // namespace vellomir
