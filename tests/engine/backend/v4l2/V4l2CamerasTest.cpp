// V4L2's camera list offers only nodes that capture and stream: files named like device nodes that
// are not devices, and a folder with none, give no camera, and starting one says why.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/backend/v4l2/V4l2Cameras.h"
#include "engine/platform/TemporaryFolder.h"

namespace engine {
namespace {

TEST(V4l2Cameras, NodesThatAreNotCapturingDevicesAreNotOffered) {
    TemporaryFolder folder("vellomir-v4l2");
    for (const char* name : {"video0", "video12", "videoX", "video"}) std::ofstream(folder.path() / name) << "not a device";
    V4l2Cameras cameras(nullptr, folder.path().string());
    EXPECT_TRUE(cameras.Devices().empty());
    EXPECT_EQ(cameras.Start(0, {1920, 1080}, 30), nullptr);
    EXPECT_TRUE(V4l2Cameras(nullptr, (folder.path() / "missing").string()).Devices().empty());
}

}  // namespace
}  // namespace engine
