#pragma once
// UIScoreText: a score in a text (the bonus score), counting up like UIScoreHelper. A score of 0 or
// less shows nothing.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

namespace vellomir {

class UIScoreText : public engine::Component {
public:
    static constexpr int FRAME = 10;

    // Counts up unless immediate; an object that is not shown takes the value at once.
    void SetNumber(std::int64_t score, bool isImmediate);

    engine::Ref<engine::Text> m_text;
    std::int64_t m_score = 0;
    std::int64_t m_nowScore = 0;
    engine::RoutineHandle m_updateFunc;

private:
    void Write(std::int64_t score);
};

}  // namespace vellomir
