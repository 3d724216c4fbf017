#pragma once
// EnemyStay: a ghost that stands where it was placed and keeps its facing.
#include "game/enemy/EnemyBase.h"

namespace vellomir {

class EnemyStay : public EnemyBase {};

}  // namespace vellomir
