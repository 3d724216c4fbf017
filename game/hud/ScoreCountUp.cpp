/*
 * Writes each step into the caller's score, so an interrupted count keeps the value last shown.
 */
#include "game/hud/ScoreCountUp.h"

namespace vellomir {

engine::Routine ScoreCountUp(std::int64_t& nowScore, std::int64_t targetScore, std::function<void(std::int64_t)> show) {
    const std::int64_t once = (targetScore - nowScore) / SCORE_COUNT_UP_FRAMES;
    for (int i = 0; i < SCORE_COUNT_UP_FRAMES; ++i) {
        nowScore += once;
        show(nowScore);
        co_await engine::NextFrame{};
    }
    // From 0 to 57 the steps of 5 reach only 50; this adds the rest.
    nowScore = targetScore;
    show(nowScore);
}

}  // namespace vellomir
