// Where a lit run needs its light map: footprints grow over the small surfaces they touch, merge
// when they meet, and leave big surfaces and untouched ones outside.
#include <gtest/gtest.h>

#include "engine/backend/sdl/LitRegions.h"

using engine::LitRegionInput;
using engine::PixelBox;

TEST(LitRegions, FootprintsGrowOverTouchingSurfacesAndMerge) {
    struct Case {
        const char* name;
        LitRegionInput input;
        std::vector<PixelBox> regions;
    };
    // Boxes hold two corners, not a corner and a size: {190, 150, 230, 190} is 40 by 40.
    const PixelBox view{0, 0, 400, 400};
    // In the case that grows twice, the ghost starting at x = 225 is listed first but lies beyond
    // the footprint's edge at 200. Only after the other ghost has stretched the region to 230 does
    // it touch, taking the edge to 260, so a single pass in list order would miss it.
    const Case cases[] = {
        {"no light, no region", {{}, {{10, 10, 20, 20}}, view, 40000}, {}},
        {"a footprint alone", {{{100, 100, 200, 200}}, {}, view, 40000}, {{100, 100, 200, 200}}},
        {"clipped to the view", {{{-50, 350, 50, 450}}, {}, view, 40000}, {{0, 350, 50, 400}}},
        {"a ghost on the edge is taken in whole",
         {{{100, 100, 200, 200}}, {{190, 150, 230, 190}, {300, 300, 320, 320}}, view, 40000},
         {{100, 100, 230, 200}}},
        {"growth reaches a second ghost through the first",
         {{{100, 100, 200, 200}}, {{225, 150, 260, 190}, {190, 150, 230, 190}}, view, 40000},
         {{100, 100, 260, 200}}},
        {"a floor is not grown over", {{{100, 100, 200, 200}}, {{0, 0, 400, 400}}, view, 40000}, {{100, 100, 200, 200}}},
        {"two footprints apart stay two", {{{0, 0, 50, 50}, {300, 300, 350, 350}}, {}, view, 40000}, {{0, 0, 50, 50}, {300, 300, 350, 350}}},
        {"a ghost between them joins them",
         {{{0, 0, 50, 50}, {100, 0, 150, 50}}, {{40, 10, 110, 30}}, view, 40000},
         {{0, 0, 150, 50}}},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::LitRegions(c.input), c.regions) << c.name;
}

TEST(LitRegions, BoxesRoundOutwards) {
    // Four corners as x, y pairs.
    const float xy[] = {10.5f, 20.2f, 30.0f, 20.2f, 30.0f, 40.7f, 10.5f, 40.7f};
    // Lower edges round down, 10.5 to 10 and 20.2 to 20, and upper ones up, 40.7 to 41, so partly
    // covered pixels stay inside; 30.0 stays 30.
    EXPECT_EQ(engine::BoxAround(xy, 4), (PixelBox{10, 20, 30, 41}));
}
