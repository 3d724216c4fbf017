#pragma once
// How a tutorial starts, and the kinds of its steps; the values are those of the tutorial tables.
#include <cstdint>

namespace vellomir {

enum class TutorialTriggerType : std::int32_t {
    None = 0,
    Scene = 1,       // when its scene has loaded and set itself up
    Custom = 2,      // a step tutorial asked for by name
    CustomFree = 3,  // a free tutorial asked for by name
};

enum class TutorialCommandId : std::int32_t {
    None = 0,
    Trigger = 1,
    Talk = 2,
    CallFunc = 3,
    Arrow = 4,
    Wait = 5,
    ShowBg = 6,
    MoveArrow = 7,
};

}  // namespace vellomir
