#pragma once
// EnemyFamilyCurve: a family parent on a wave (Param 0 the swing speed), its children circling it.
#include "game/enemy/EnemyFamilyBase.h"
#include "game/enemy/EnemyMovers.h"

namespace vellomir {

class EnemyFamilyCurve : public CurveMover<EnemyFamilyBase> {};

}  // namespace vellomir
