/*
 * Serves sprite atlases from a map filled on demand; a name already in the map does not reach the
 * loader.
 */
#include "game/app/AtlasManager.h"

#include "engine/resources/Resources.h"

namespace vellomir {

std::shared_ptr<engine::SpriteAtlas> AtlasManager::GetAtlas(const std::string& fileName) {
    auto found = m_atlasList.find(fileName);
    if (found == m_atlasList.end())
        found = m_atlasList.emplace(fileName, engine::Resources::Load<engine::SpriteAtlas>(ATLAS_FOLDER + fileName)).first;
    return found->second;
}

}  // namespace vellomir
