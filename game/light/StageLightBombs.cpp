// StageLightManager, the bombs: a spotlight bomb under the player's light and its twin over the
// background, and the directional light's bomb mask.
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/light/BombTemplates.h"
#include "game/light/EnemyBombHitObject.h"
#include "game/light/StageLightManager.h"

namespace vellomir {

namespace {

constexpr std::string_view BOMB_OBJ_PATH = BOMB_TEMPLATES[0];
constexpr std::string_view BOMB_BG_PATH = BOMB_TEMPLATES[1];

// An instance of a bomb template next to a light, at the light's local place.
engine::GameObject* PlaceBomb(std::string_view path, const engine::Component* light) {
    if (!light) return nullptr;
    auto prefab = engine::Resources::Load<engine::Template>(std::string(path));
    if (!prefab) return nullptr;
    engine::GameObject& bomb = prefab->Instantiate(light->transform().parent());
    bomb.transform().SetLocalPosition(light->transform().localPosition());
    bomb.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    bomb.transform().SetLocalScale(glm::vec3(1.0f));
    return &bomb;
}

}  // namespace

void StageLightManager::CreateSpotlightBomb(int hp) {
    if (engine::GameObject* bomb = PlaceBomb(BOMB_OBJ_PATH, m_light.Get())) {
        EnemyBombHitObject* hit = bomb->transform().childCount() > 0
                                      ? bomb->transform().GetChild(0).gameObject().GetComponent<EnemyBombHitObject>()
                                      : nullptr;
        if (hit) hit->SetDamage(hp / 10);
        else engine::Log::Warning(std::string(BOMB_OBJ_PATH) + " has no EnemyBombHitObject on its first child: the bomb hurts nothing");
    }
    PlaceBomb(BOMB_BG_PATH, m_bgLight.Get());
}

void StageLightManager::SetBombItem() {
    if (!m_directionalLight) return;
    m_directionalLight->gameObject().SetActive(true);
    m_directionalLight->SetCullingMask(BOMB_LAYER);
}

void StageLightManager::ResetBombItem() {
    if (!m_directionalLight) return;
    m_directionalLight->gameObject().SetActive(false);
    m_directionalLight->SetCullingMask(END_LIGHT_LAYER);
}

}  // namespace vellomir
