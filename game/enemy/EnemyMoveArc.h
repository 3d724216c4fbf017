#pragma once
// EnemyMoveArc: a breathing orbit around the stage centre; the radius swings between Param 0 and
// the spawn radius twice a turn, starting at the minimum.
#include "game/enemy/EnemyMovers.h"

namespace vellomir {

class EnemyMoveArc : public ArcMover<EnemyBase> {};

}  // namespace vellomir
