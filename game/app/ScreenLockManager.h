#pragma once
// ScreenLockManager: an invisible full-screen layer that swallows every touch while an online
// operation runs.
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "game/app/OverlayCanvas.h"
#include "game/base/Singleton.h"

namespace vellomir {

class ScreenLockManager : public Singleton<ScreenLockManager> {
public:
    void Lock() { ShowOverlay(m_root, true); }
    void Unlock() { ShowOverlay(m_root, false); }
    bool IsLock() const { return IsOverlayShown(m_root); }

    // The touch-catching layer, set by the application template.
    engine::Ref<engine::Canvas> m_root;
};

}  // namespace vellomir
