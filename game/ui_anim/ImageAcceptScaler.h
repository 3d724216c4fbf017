#pragma once
// ImageAcceptScaler: on screens taller than its canvas's reference shape, grows its layout
// rectangle to keep covering: on its first frame the size becomes f × size (whole units),
// f = max(reference width-to-height over the screen's, 1).
#include "engine/core/Component.h"

namespace vellomir {

class ImageAcceptScaler : public engine::Component {
protected:
    void Start() override;
};

}  // namespace vellomir
