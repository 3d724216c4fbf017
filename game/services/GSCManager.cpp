#include "game/services/GSCManager.h"

namespace vellomir {

void GSCManager::Auth() {
    if (IsAuth()) return;
    // No games service on this platform: the attempt ends at once, unsuccessful.
    engine::Log::Debug("Failerd");
}

}  // namespace vellomir
