#pragma once
// TutorialId: the step tutorials, passed in id order; the save data keeps the last finished one.
#include <cstdint>

namespace vellomir {

enum class TutorialId : std::int32_t {
    None = 0,
    Entry = 1,
    Touch = 2,
    Attack = 3,
    FirstEnd = 3,
    OneGameEnd = 4,
    ShopEnd = 6,
    SecondEnd = 7,
    Stage10Clear = 10,
    Stage12Clear = 12,
    Stage20Clear = 20,
    Stage25Clear = 25,
    Stage30Clear = 30,
    Stage38Clear = 38,
    Stage45Clear = 45,
    Stage50Clear = 50,
};

}  // namespace vellomir
