#pragma once
// What a ghost that makes children needs: the "_Child" template ("Prefabs/Enemy/" followed by the
// maker's object name without "(Clone)" and then "_Child"; none, with a log line, when it is
// missing) and the children's made-up table row.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/resources/Template.h"
#include "game/data/EnemyModel.h"

namespace vellomir {

std::shared_ptr<engine::Template> LoadChildTemplate(const engine::GameObject& parent);

// An instance of a template among a ghost's siblings, at a local position, unturned and unscaled.
engine::GameObject& InstantiateAt(const engine::Template& prefab, engine::Transform* parent, glm::vec3 localPosition);

// The made-up row of the children: Hp, Score and Speed from three Param values from firstParam on
// (no id, no Param of their own).
EnemyModel ChildModel(const EnemyModel& parentModel, int firstParam);

}  // namespace vellomir
