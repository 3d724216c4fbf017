#pragma once
// ImageAcceptAnchor: on screens wider than its canvas's reference shape, moves its object outward:
// on its first frame x becomes f × x (whole units), f = max(reference height-to-width over the
// screen's, 1). ImageAcceptScaler is its partner for taller screens.
#include "engine/core/Component.h"

namespace vellomir {

class ImageAcceptAnchor : public engine::Component {
protected:
    void Start() override;
};

}  // namespace vellomir
