// The bot's numbers come in one order on every compiler: a seed's game must not depend on which
// argument of a call a compiler evaluates first.
#include <gtest/gtest.h>

#include "game/bot/BotRandom.h"

namespace vellomir {
namespace {

TEST(BotRandom, InSquareDrawsXThenYWithinReach) {
    BotRandom square(7), plain(7);
    for (int i = 0; i < 1000; ++i) {
        const glm::vec2 point = square.InSquare(6.0f);
        const float x = plain.Range(-6.0f, 6.0f);
        const float y = plain.Range(-6.0f, 6.0f);
        ASSERT_EQ(point.x, x) << i;
        ASSERT_EQ(point.y, y) << i;
        ASSERT_LE(std::abs(point.x), 6.0f);
        ASSERT_LE(std::abs(point.y), 6.0f);
    }
}

}  // namespace
}  // namespace vellomir
