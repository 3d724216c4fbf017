#pragma once
// PGColor: the tints the menus share.
#include "engine/render/Color.h"

namespace vellomir {

struct PGColor {
    // A button that cannot be pressed now.
    static inline const engine::Color ButtonDisableColor{0.25f, 0.25f, 0.25f, 1.0f};
    // A shop text whose purchase is out of reach.
    static inline const engine::Color ShopTextDisableColor{0.25f, 0.06862745f, 0.1764706f, 1.0f};
};

}  // namespace vellomir
