// Every enemy key the spawner loads, with the kind each id is drawn as and its look.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/GhostLook.h"

namespace assetgen {

// The kinds as the player meets them; each kind has its own extra pictures (see EnemyPictures).
// The ids' kinds follow docs/enemies.md, which the enemy templates are built to.
enum class EnemyKind { Stay, Move, Escape, Arc, Curve, Formation, Circle, Avoid, Shield, Cloud, Corps, Division, Family, Eater, Food, Bonus, Bomb };

struct EnemyEntry {
    int id = 0;
    std::string name;  // the collection's English name, for the contact sheet and the docs
    EnemyKind kind = EnemyKind::Move;
    bool boss = false;
    bool plainKey = true;    // "Enemy{id:06}" is loaded
    bool batteryKey = true;  // "Enemy{id:06}_b" is loaded
    GhostLook look;
    GhostPose pose;          // the resting pose (the family parent's eye is always open)
    GhostLook childLook;     // dividing and family ghosts: the "_Child" template's look
};

const std::vector<EnemyEntry>& EnemyCatalog();

// "Enemy001002", "Enemy001002_b".
std::string EnemyKey(int id, bool battery);

// Picture size in pixels: bosses are drawn larger so they stay sharp at their size on the stage.
int EnemyPictureSize(const EnemyEntry& entry);
inline constexpr int CHILD_PICTURE_SIZE = 112;

}  // namespace assetgen
