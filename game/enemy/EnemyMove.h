#pragma once
// EnemyMove: straight steps in a random start direction, bouncing at the enemy bounds; slows down
// while lit (by m_damageSpeed) and takes its full speed again, in its current direction, when unlit.
#include "game/enemy/EnemyMovers.h"

namespace vellomir {

class EnemyMove : public SlowingMover<EnemyBase> {};

// EnemyMoveCompanion: moves exactly as EnemyMove (the food the eaters hunt).
class EnemyMoveCompanion : public EnemyMove {};

}  // namespace vellomir
