#pragma once
// Pictures of the stage atlas "StageMain" by name, through the atlas manager. A name the atlas does
// not have (or a missing atlas) gives none, quietly: that image just keeps no picture.
#include <memory>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace vellomir {

inline constexpr const char* STAGE_ATLAS = "StageMain";

std::shared_ptr<engine::Sprite> StageSprite(const std::string& name);
// Gives the image its picture when it has one (a missing image is skipped).
void SetStageSprite(engine::Image* image, const std::string& name);

}  // namespace vellomir
