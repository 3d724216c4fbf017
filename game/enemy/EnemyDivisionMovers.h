#pragma once
// The dividing ghosts, each moving as its plain twin: EnemyDivisionStay stands, EnemyDivisionMove
// goes straight without slowing while lit, EnemyDivisionMoveArc breathes around the centre (Param 4
// the smallest radius), EnemyDivisionMoveCircle circles it, EnemyDivisionMoveCurve swings along a
// wave (Param 4 the swing speed).
#include "game/enemy/EnemyDivisionBase.h"
#include "game/enemy/EnemyMovers.h"

namespace vellomir {

class EnemyDivisionStay : public EnemyDivisionBase {};
class EnemyDivisionMove : public StraightMover<EnemyDivisionBase, true> {};
class EnemyDivisionMoveArc : public ArcMover<EnemyDivisionBase, 4> {};
class EnemyDivisionMoveCircle : public CircleMover<EnemyDivisionBase> {};
class EnemyDivisionMoveCurve : public CurveMover<EnemyDivisionBase, 4> {};

}  // namespace vellomir
