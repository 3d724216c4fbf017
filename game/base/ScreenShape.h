#pragma once
// ScreenShapeWatch: for a layout fitted to the screen's shape once (a field of view, a stretch by
// the height ratio, a position scaled by the aspect), whether the window has since been resized or
// made full screen, so it fits itself again. Canvases in Expand mode follow a resize by themselves.
//
//   if (m_screenShape.ChangedSinceFitted()) FitScreen();   // FitScreen ends with m_screenShape.Fitted()
#include <glm/glm.hpp>

#include "engine/input/Input.h"

namespace vellomir {

class ScreenShapeWatch {
public:
    // True once fitted and the screen's size in pixels is not the one fitted to.
    bool ChangedSinceFitted() const { return m_fitted != glm::ivec2(0) && m_fitted != engine::Input::screenSize(); }
    // The layout now fits the current screen.
    void Fitted() { m_fitted = engine::Input::screenSize(); }

private:
    glm::ivec2 m_fitted{0};
};

}  // namespace vellomir
