// Ghost silhouettes: the body outline of each silhouette, with the anchor points the face and the
// marks are placed by. Unit space, y down, the body centred on the origin and facing left (its tail
// trails to the right).
#pragma once

#include "tools/assetgen/GhostLook.h"
#include "tools/assetgen/Shape.h"

namespace assetgen {

struct BodyGeometry {
    Shape body;
    glm::vec2 head{0.0f};    // centre of the face
    float headRadius = 0.5f; // sets the face's size
    glm::vec2 top{0.0f};     // where a crown, stem or fuse sits
    glm::vec2 belly{0.0f};   // where the battery mark sits
};

BodyGeometry GhostBody(const GhostLook& look);

}  // namespace assetgen
