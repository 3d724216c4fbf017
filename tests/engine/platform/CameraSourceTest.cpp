// A webcam's YUYV pictures become the colours they stand for, and a platform without cameras
// offers none.
#include <gtest/gtest.h>

#include <array>

#include "engine/platform/CameraSource.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

TEST(CameraFrames, YuyvPairsShareTheirColourAndKeepTheirOwnBrightness) {
    struct Case {
        const char* name;
        std::array<std::uint8_t, 4> yuyv;  // Y0 U Y1 V
        std::array<std::uint8_t, 8> rgba;
    };
    // Brightness 16 is black and 235 is white, and 128 in U and V means no colour. In the last row
    // 0 and 255 lie outside that range, and must stop at 0 and 255 where a plain byte conversion
    // could wrap.
    const Case cases[] = {
        {"black and white", {16, 128, 235, 128}, {0, 0, 0, 255, 255, 255, 255, 255}},
        {"pure red", {81, 90, 81, 240}, {255, 0, 0, 255, 255, 0, 0, 255}},
        {"pure blue, clamped", {41, 240, 41, 110}, {0, 0, 255, 255, 0, 0, 255, 255}},
        {"below black clamps", {0, 128, 255, 128}, {0, 0, 0, 255, 255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Four bytes in hold two pixels, so eight bytes come out, with alpha at 255.
        std::vector<std::uint8_t> rgba = YuyvToRgba(c.yuyv.data(), {2, 1});
        ASSERT_EQ(rgba.size(), 8u);
        for (int i = 0; i < 8; ++i) EXPECT_NEAR(rgba[i], c.rgba[i], 2) << "byte " << i;
    }
}

TEST(CameraFrames, APlatformWithoutCamerasOffersNone) {
    Platform::SetBackend(nullptr);
    EXPECT_TRUE(Platform::Cameras().Devices().empty());
    // Start must answer null when there is no camera, so callers have to check its result.
    EXPECT_EQ(Platform::Cameras().Start(0, {1920, 1080}, 30), nullptr);
}

}  // namespace
}  // namespace engine
