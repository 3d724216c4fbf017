/*
 * Dresses a menu image by atlas lookup; each missing piece ends the call before the image is
 * changed.
 */
#include "game/menu/MenuSprite.h"

#include "game/app/AtlasManager.h"

namespace vellomir {

void SetMenuSprite(engine::Image* image, const char* name) {
    if (!image || !AtlasManager::IsValid()) return;
    const auto atlas = AtlasManager::I()->GetAtlas("MenuMain");
    if (!atlas || !atlas->HasSprite(name)) return;
    image->SetSprite(atlas->GetSprite(name));
    // A borderless sprite leaves the image's previous type as it was.
    if (image->sprite()->HasBorder()) image->SetType(engine::Image::Type::Sliced);
}

}  // namespace vellomir
