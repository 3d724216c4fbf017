/*
 * Writes a window place to text, reads it back and compares position, size and the fullscreen
 * flag, then checks that malformed or out-of-range texts give an empty optional instead.
 */
#include <gtest/gtest.h>

#include "engine/backend/sdl/WindowPlacement.h"

using engine::WindowPlace;

TEST(WindowPlacementTest, APlaceReadsBackAsWrittenAndBrokenTextGivesNone) {
    WindowPlace place{{-40, 25}, {450, 800}, true};
    auto back = WindowPlace::FromText(place.ToText());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->position, place.position);
    EXPECT_EQ(back->size, place.size);
    EXPECT_TRUE(back->fullscreen);
    for (const char* broken : {"", "10 10 450", "a b c d e", "0 0 0 800 0", "0 0 450 -1 0", "0 0 99999 800 0"})
        EXPECT_FALSE(WindowPlace::FromText(broken).has_value()) << '"' << broken << '"';
}
