#pragma once
// UISinCurveAlphaAnim: the alpha of the text on its object (else its image) swings from m_minAlpha
// up to m_maxAlpha and back once per m_totalTime seconds (m_inverse: from max down to min and back).
// The HUD's low-time warning switches these on and off.
#include "game/ui_anim/UIAlphaAnimBase.h"

namespace vellomir {

class UISinCurveAlphaAnim : public UIAlphaAnimBase {
public:
    float m_totalTime = 1.0f;
    float m_minAlpha = 0.0f;
    float m_maxAlpha = 1.0f;
    bool m_inverse = false;
    float m_animTime = 0.0f;

protected:
    void Update() override;
};

}  // namespace vellomir
