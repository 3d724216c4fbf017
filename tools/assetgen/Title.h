// The title screen's pictures under "Textures/Title/": the logo and the backdrop.
#pragma once

#include "tools/assetgen/Jobs.h"

namespace assetgen {

void AddTitlePictures(Jobs& jobs);

}  // namespace assetgen
