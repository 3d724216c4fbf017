#pragma once
// UILinearAlphaAnim: the alpha of the text on its object (else its image) runs from m_startAlpha to
// m_endAlpha over m_totalTime seconds, then starts again.
#include "game/ui_anim/UIAlphaAnimBase.h"

namespace vellomir {

class UILinearAlphaAnim : public UIAlphaAnimBase {
public:
    float m_totalTime = 1.0f;
    float m_startAlpha = 1.0f;
    float m_endAlpha = 1.0f;
    float m_animTime = 0.0f;

protected:
    void Update() override;
};

}  // namespace vellomir
