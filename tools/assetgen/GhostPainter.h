// Paints one ghost picture from its look and pose.
#pragma once

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/GhostLook.h"

namespace assetgen {

// A square picture of the given side in pixels, transparent around the ghost.
Canvas PaintGhost(const GhostLook& look, const GhostPose& pose, int size);

}  // namespace assetgen
