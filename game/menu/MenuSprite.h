#pragma once
// SetMenuSprite: an image takes the sprite of that name from the atlas "MenuMain", sliced when the
// sprite has a border. Nothing happens without the atlas or the sprite (the image keeps its colour).
#include "engine/ui/Image.h"

namespace vellomir {

void SetMenuSprite(engine::Image* image, const char* name);

}  // namespace vellomir
