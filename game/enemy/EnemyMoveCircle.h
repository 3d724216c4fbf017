#pragma once
// EnemyMoveCircle: circles the stage centre at its spawn radius (a positive Speed turns
// counter-clockwise), facing outward on each half of the stage.
#include "game/enemy/EnemyMovers.h"

namespace vellomir {

class EnemyMoveCircle : public CircleMover<EnemyBase> {};

}  // namespace vellomir
