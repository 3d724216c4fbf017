// A small stroke font (digits, capitals and a few signs) for the pictures that carry words or
// numbers: the logo, the score digits, button labels. Glyphs are polylines on a 4 × 6 grid.
#pragma once

#include <string_view>

#include "tools/assetgen/Shape.h"

namespace assetgen {

// The text as one shape: its top-left corner at origin, cap height `height`, strokes `weight` wide
// (both in the caller's units). Unknown characters draw as a space.
Shape TextShape(std::string_view text, glm::vec2 origin, float height, float weight);
// Width of the text drawn at that height.
float TextWidth(std::string_view text, float height);

}  // namespace assetgen
