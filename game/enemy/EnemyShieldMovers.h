#pragma once
// The shielded ghosts, each moving as its plain twin and none slowing down while lit:
// EnemyShieldStay stands, EnemyShieldMove goes straight, EnemyShieldMoveArc breathes around the
// centre (Param 0 the smallest radius), EnemyShieldMoveCircle circles it, EnemyShieldMoveCurve
// swings along a wave (Param 0 the swing speed).
#include "game/enemy/EnemyMovers.h"
#include "game/enemy/EnemyShieldBase.h"

namespace vellomir {

class EnemyShieldStay : public EnemyShieldBase {};
class EnemyShieldMove : public StraightMover<EnemyShieldBase, false> {};
class EnemyShieldMoveArc : public ArcMover<EnemyShieldBase> {};
class EnemyShieldMoveCircle : public CircleMover<EnemyShieldBase> {};
class EnemyShieldMoveCurve : public CurveMover<EnemyShieldBase> {};

}  // namespace vellomir
