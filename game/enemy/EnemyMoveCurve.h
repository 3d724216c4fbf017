#pragma once
// EnemyMoveCurve: a sine wave that travels along x or y (a coin decides, and another the way);
// the travel turns at the bounds of its axis, the swing (Param 0) is never bounded.
#include "game/enemy/EnemyMovers.h"

namespace vellomir {

class EnemyMoveCurve : public CurveMover<EnemyBase> {};

}  // namespace vellomir
