#pragma once
// LoadingManager: the turning icon shown while a scene changes, above every scene. The icon turns
// by m_rot each frame while its object is active, whether or not its canvas is shown.
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/app/OverlayCanvas.h"
#include "game/base/Singleton.h"

namespace vellomir {

class LoadingManager : public Singleton<LoadingManager> {
public:
    void ShowIcon() { ShowOverlay(m_root, true); }
    void HideIcon() { ShowOverlay(m_root, false); }
    bool IsShowIcon() const { return IsOverlayShown(m_root); }

    // Set by the application template.
    engine::Ref<engine::Canvas> m_root;
    engine::Ref<engine::Image> m_icon;
    // The icon's turn per frame, in degrees.
    glm::vec3 m_rot{0.0f, 0.0f, -1.0f};

protected:
    void Update() override;
};

}  // namespace vellomir
