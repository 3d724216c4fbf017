#pragma once
// AtlasManager: the sprite atlases by file name, each loaded from "Sprites/<name>" on first request
// and kept for the manager's life. A name with no atlas is remembered as none and not looked for again.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ui/SpriteAtlas.h"
#include "game/base/Singleton.h"

namespace vellomir {

class AtlasManager : public Singleton<AtlasManager> {
public:
    static constexpr const char* ATLAS_FOLDER = "Sprites/";

    // The atlas of that name, or none when there is no such resource.
    std::shared_ptr<engine::SpriteAtlas> GetAtlas(const std::string& fileName);

protected:
    void Initialize() override { m_atlasList.reserve(10); }
    void OnDestroy() override { m_atlasList.clear(); }

private:
    std::unordered_map<std::string, std::shared_ptr<engine::SpriteAtlas>> m_atlasList;
};

}  // namespace vellomir
