/*
 * Looks stage pictures up afresh at each call and caches nothing, so a call made before the atlas
 * is there gives null and must be repeated later.
 */
#include "game/hud/StageSprites.h"

#include "game/app/AtlasManager.h"

namespace vellomir {

std::shared_ptr<engine::Sprite> StageSprite(const std::string& name) {
    AtlasManager* atlases = AtlasManager::I();
    if (!atlases) return nullptr;
    const auto atlas = atlases->GetAtlas(STAGE_ATLAS);
    if (!atlas || !atlas->HasSprite(name)) return nullptr;
    return atlas->GetSprite(name);
}

void SetStageSprite(engine::Image* image, const std::string& name) {
    // A name without a picture still reaches SetSprite, as null.
    if (image) image->SetSprite(StageSprite(name));
}

}  // namespace vellomir
