#pragma once
// TutorialUIManager: the tutorial's presentation, on the application object.
// For now only the arrows the loading scene hides; they have no pictures yet, so hiding is all there is.
#include <glm/glm.hpp>

#include "game/base/Singleton.h"

namespace vellomir {

class TutorialUIManager : public Singleton<TutorialUIManager> {
public:
    // Shows or hides the pointing arrow at pos (virtual-screen units).
    void ShowArrow(bool isShow, glm::vec2 pos) {
        m_isShowArrow = isShow;
        m_arrowPos = pos;
    }
    // Shows or hides the moving arrow, sliding from startPos by endPos every speed seconds, looping.
    void ShowMoveArrow(bool isShow, glm::vec2 startPos, glm::vec2 endPos, float speed) {
        m_isShowMoveArrow = isShow;
        m_moveStart = startPos;
        m_moveEnd = endPos;
        m_moveSpeed = speed;
    }
    bool IsShowArrow() const { return m_isShowArrow; }
    bool IsShowMoveArrow() const { return m_isShowMoveArrow; }

private:
    bool m_isShowArrow = false;
    bool m_isShowMoveArrow = false;
    glm::vec2 m_arrowPos{0.0f};
    glm::vec2 m_moveStart{0.0f};
    glm::vec2 m_moveEnd{0.0f};
    float m_moveSpeed = 0.0f;
};

}  // namespace vellomir
