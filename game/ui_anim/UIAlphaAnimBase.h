#pragma once
// UIAlphaAnimBase: what the alpha animators share: on the first frame they find the text and the
// image on their object, and each frame the text (else the image) takes the alpha they computed,
// its red, green and blue unchanged.
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vellomir {

class UIAlphaAnimBase : public engine::Component {
public:
    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::Image> m_image;
    engine::Color m_color{1.0f};

protected:
    void Start() override { FindTargets(); }
    void FindTargets();
    void ApplyAlpha(float alpha);
};

}  // namespace vellomir
