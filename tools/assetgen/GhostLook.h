// What a ghost looks like, as data: its silhouette, colours, face and marks. Each enemy kind has its
// own silhouette and colour so it reads at a glance; all of them face left.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "tools/assetgen/Color.h"

namespace assetgen {

enum class Silhouette { Classic, Round, Slim, Cloud, Pumpkin, Bat, Alien, Blob, Bomb, Eye };
enum class Eyes { Round, Sleepy, Worried, Angry, Sharp, Cyclops, Closed, Dizzy };
enum class Mouth { Small, None, Grin, Jaws, Smile, Oh };

// Extra marks, combined as bit flags.
enum Extra : std::uint32_t {
    EXTRA_NONE = 0,
    EXTRA_BOW = 1u << 0,
    EXTRA_ANTENNA = 1u << 1,
    EXTRA_SWIRL = 1u << 2,
    EXTRA_STREAKS = 1u << 3,
    EXTRA_FUSE = 1u << 4,
    EXTRA_CAPE = 1u << 5,
    EXTRA_MUSTACHE = 1u << 6,
    EXTRA_STEM = 1u << 7,
    EXTRA_HORNS = 1u << 8,
    EXTRA_CROWN = 1u << 9,
    EXTRA_BATTERY = 1u << 10,
    EXTRA_TEETH = 1u << 11,
    EXTRA_DOTS = 1u << 12,
};

struct GhostLook {
    Silhouette silhouette = Silhouette::Classic;
    Color body = Hex(0xEDE8FF);
    Color shade = Hex(0x9C8FD8);   // the body's shadow side
    Color accent = Hex(0xFFE27A);  // bows, swirls, sparks of its death
    Eyes eyes = Eyes::Round;
    Mouth mouth = Mouth::Small;
    std::uint32_t extras = EXTRA_NONE;
    float size = 0.82f;  // the body's half height in the picture's unit space
};

// A moment of a ghost: the pictures of a kind differ only in these.
struct GhostPose {
    bool mouthOpen = false;   // the eater's second picture
    bool shielded = false;    // the shield raised (shield ghost, family parent)
    bool weakOpen = false;    // the cloud's changed form: its weak eye open
    bool follower = false;    // a corps member behind the leader
    glm::vec2 squash{1.0f};   // death squash and stretch
    float whiten = 0.0f;      // 0 own colours, 1 white
    float alpha = 1.0f;
    Eyes eyesOverride = Eyes::Round;
    bool overrideEyes = false;
};

}  // namespace assetgen
