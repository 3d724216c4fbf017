#include "game/enemy/EnemyChildTemplate.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/enemy/EnemyKeys.h"

namespace vellomir {

std::shared_ptr<engine::Template> LoadChildTemplate(const engine::GameObject& parent) {
    std::string name = parent.name();
    constexpr std::string_view CLONE = "(Clone)";
    for (auto at = name.find(CLONE); at != std::string::npos; at = name.find(CLONE)) name.erase(at, CLONE.size());
    std::string path = std::string(ENEMY_TEMPLATE_FOLDER) + name + "_Child";
    auto prefab = engine::Resources::Load<engine::Template>(path);
    if (!prefab) engine::Log::Error(path + " is missing: " + name + " makes no children");
    return prefab;
}

}  // namespace vellomir
