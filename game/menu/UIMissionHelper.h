#pragma once
// UIMissionHelper: the place of a missions panel the game does not have; it does nothing.
#include "engine/core/Component.h"

namespace vellomir {

class UIMissionHelper : public engine::Component {};

}  // namespace vellomir
