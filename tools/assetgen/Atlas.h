// Sprite atlases: pictures packed into one texture with a JSON index,
// {"sprites":{"name":{"x":0,"y":0,"w":64,"h":64,"border":[l,t,r,b]}, ...}} (pixels, origin top-left;
// "border" only on nine-slice frames).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

struct Sprite {
    std::string name;
    Canvas picture;
    std::optional<std::array<int, 4>> border;  // left, top, right, bottom, for nine-slice frames
};

struct PackedAtlas {
    Canvas texture;
    std::string index;  // the JSON text
};

// Shelf packing, tallest first (ties by name), 2 pixels apart with the edge pixels repeated into
// the gap so filtering never bleeds a neighbour in. Width is fixed; height grows to a power of two.
PackedAtlas PackAtlas(std::vector<Sprite> sprites, int width);

}  // namespace assetgen
