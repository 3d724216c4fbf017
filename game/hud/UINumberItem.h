#pragma once
// UINumberItem: one digit of a UINumber. Its children are ten ready-made digit pictures named
// "0" to "9"; SetNumber shows the one whose name is the digit and hides the others.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace vellomir {

class UINumberItem : public engine::Component {
public:
    // A value above 9 matches no child, so the digit shows nothing.
    void SetNumber(std::int64_t number);
    void SetColor(engine::Color color);
};

}  // namespace vellomir
