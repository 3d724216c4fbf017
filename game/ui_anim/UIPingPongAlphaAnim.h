#pragma once
// UIPingPongAlphaAnim: the alpha of the text on its object (else its image) rises from 0 to 1 over
// m_totalTime seconds and falls back over the next; m_inverse starts at 1, falling.
#include "game/ui_anim/UIAlphaAnimBase.h"

namespace vellomir {

class UIPingPongAlphaAnim : public UIAlphaAnimBase {
public:
    float m_totalTime = 1.0f;
    bool m_inverse = false;
    float m_animTime = 0.0f;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace vellomir
