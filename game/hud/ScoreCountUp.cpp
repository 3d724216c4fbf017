#include "game/hud/ScoreCountUp.h"

namespace vellomir {

engine::Routine ScoreCountUp(int& nowScore, int targetScore, std::function<void(int)> show) {
    const int once = (targetScore - nowScore) / SCORE_COUNT_UP_FRAMES;
    for (int i = 0; i < SCORE_COUNT_UP_FRAMES; ++i) {
        nowScore += once;
        show(nowScore);
        co_await engine::NextFrame{};
    }
    nowScore = targetScore;
    show(nowScore);
}

}  // namespace vellomir
