/*
 * Logs every raised fault but keeps only the first until cleared.
 */
#include "game/data/StartupFault.h"

#include <utility>

#include "engine/core/Log.h"

namespace vellomir {

void StartupFault::Raise(std::string message) {
    engine::Log::Error(message);
    if (!s_message) s_message = std::move(message);
}

}  // namespace vellomir
