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
    const auto atlas = AtlasManager::I()->GetAtlas(m_fileName);
    if (!atlas) return;
    image->SetSprite(atlas->GetSprite(m_spriteName));
    // A framed picture keeps its corners at any size, as a picture named in the scene does.
    if (image->sprite() && image->sprite()->HasBorder()) image->SetType(engine::Image::Type::Sliced);
}

}  // namespace vellomir
