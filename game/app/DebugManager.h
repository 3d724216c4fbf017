#pragma once
// DebugManager: a manager with no state and no behaviour; kept so scenes that carry it still load.
#include "game/base/Singleton.h"

namespace vellomir {

class DebugManager : public Singleton<DebugManager> {};

}  // namespace vellomir
