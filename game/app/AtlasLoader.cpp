#include "game/app/AtlasLoader.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/app/AtlasManager.h"

namespace vellomir {

void AtlasLoader::Start() {
    engine::Image* image = gameObject().GetComponent<engine::Image>();
    if (!image) {
        engine::Log::Warning("AtlasLoader on \"" + gameObject().name() + "\" has no image to give \"" + m_spriteName + "\"");
        return;
    }
    if (auto atlas = AtlasManager::I()->GetAtlas(m_fileName)) image->SetSprite(atlas->GetSprite(m_spriteName));
}

}  // namespace vellomir
