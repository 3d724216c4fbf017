/*
 * Loads both store ids from the configuration; Initialize must run before Open, whose address ends
 * in the Android id.
 */
#include "game/services/ReviewManager.h"

#include "engine/platform/Platform.h"
#include "game/services/ServiceConfig.h"

namespace vellomir {

void ReviewManager::Initialize() {
    m_iOSId = ServiceConfigText("StoreIdIOS");
    m_androidId = ServiceConfigText("StoreIdAndroid");
}

void ReviewManager::Open() { engine::Platform::OpenUrl(StoreUrl()); }

}  // namespace vellomir
