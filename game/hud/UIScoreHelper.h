#pragma once
// UIScoreHelper: the stage score in digit pictures, counting up to each new value over ten frames.
// Its object's image (the score's label) shares the digits' colour: bonus mode greys both.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/routine/Routine.h"
#include "game/hud/UINumber.h"

namespace vellomir {

class UIScoreHelper : public engine::Component {
public:
    static constexpr int FRAME = 10;

    // A new target: shown at once, or counted up to from the value shown now.
    void SetNumber(std::int64_t score, bool isZeroSet, bool isImmediate);
    void SetColor(engine::Color color);
    // The colour of the label image (white outside bonus mode).
    engine::Color GetColor() const;

    engine::Ref<UINumber> m_number;
    std::int64_t m_score = 0;
    std::int64_t m_nowScore = 0;
    engine::RoutineHandle m_updateFunc;

private:
    void Show(std::int64_t score, bool isZeroSet);
};

}  // namespace vellomir
