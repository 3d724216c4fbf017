// A ghost's face (eyes, mouth, cheeks) and its marks (battery, crown and the kinds' extras).
#pragma once

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/GhostBody.h"
#include "tools/assetgen/GhostLook.h"

namespace assetgen {

void DrawEyes(Canvas& canvas, const Frame& frame, const BodyGeometry& g, Eyes eyes, bool weakOpen);
void DrawMouth(Canvas& canvas, const Frame& frame, const BodyGeometry& g, const GhostLook& look, bool open);
void DrawCheeks(Canvas& canvas, const Frame& frame, const BodyGeometry& g);

// Marks drawn behind the body (a cape).
void DrawBackMarks(Canvas& canvas, const Frame& frame, const BodyGeometry& g, const GhostLook& look);
// Marks drawn over the body (bow, antenna, swirl, streaks, fuse, mustache, stem, horns, dots).
void DrawFrontMarks(Canvas& canvas, const Frame& frame, const BodyGeometry& g, const GhostLook& look);
// The battery a battery carrier holds: a green cell with a white bolt.
void DrawBatteryMark(Canvas& canvas, const Frame& frame, glm::vec2 center, float height);
// A boss's gold crown.
void DrawCrown(Canvas& canvas, const Frame& frame, glm::vec2 base, float width, bool big);

}  // namespace assetgen
