/*
 * Finds the template for a ghost's children, places instances of it and fills their table row from
 * the parent's Param values. The template lookup can give null, so a caller must test it before
 * InstantiateAt.
 */
#include "game/enemy/EnemyChildTemplate.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/enemy/EnemyBase.h"
#include "game/enemy/EnemyKeys.h"

namespace vellomir {

std::shared_ptr<engine::Template> LoadChildTemplate(const engine::GameObject& parent) {
    std::string name = parent.name();
    constexpr std::string_view CLONE = "(Clone)";
    // Every "(Clone)" goes, since a copy of a copy can carry several: "Ghost(Clone)(Clone)" looks
    // for "Ghost_Child".
    for (auto at = name.find(CLONE); at != std::string::npos; at = name.find(CLONE)) name.erase(at, CLONE.size());
    std::string path = std::string(ENEMY_TEMPLATE_FOLDER) + name + "_Child";
    auto prefab = engine::Resources::Load<engine::Template>(path);
    if (!prefab) engine::Log::Error(path + " is missing: " + name + " makes no children");
    return prefab;
}

engine::GameObject& InstantiateAt(const engine::Template& prefab, engine::Transform* parent, glm::vec3 localPosition) {
    engine::GameObject& object = prefab.Instantiate(parent);
    object.transform().SetLocalPosition(localPosition);
    object.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    object.transform().SetLocalScale(glm::vec3(1.0f));
    return object;
}

EnemyModel ChildModel(const EnemyModel& parentModel, int firstParam) {
    EnemyModel child;
    // With firstParam 1, Param 1 becomes Hp, Param 2 Score and Param 3 Speed; a missing value
    // gives 0.
    child.Hp = EnemyBase::GetParamInt(parentModel, firstParam);
    child.Score = EnemyBase::GetParamInt(parentModel, firstParam + 1);
    child.Speed = EnemyBase::GetParamInt(parentModel, firstParam + 2);
    return child;
}

}  // namespace vellomir
