#pragma once
// CameraSource: the device cameras the system has, and a running one's pictures. The desktop's is
// V4L2's (engine/backend/v4l2); headless has none unless a test gives one; tests use a fake.
//
//   std::vector<CameraDevice> devices = Platform::Cameras().Devices();
//   auto stream = Platform::Cameras().Start(0, {1920, 1080}, 30);   // none when it cannot start
//   CameraFrame frame;
//   if (stream && stream->ReadFrame(frame)) texture->SetPixels(std::move(frame.rgba));
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct CameraDevice {
    std::string name;
    bool isFrontFacing = true;  // faces the user (a desktop's webcam does)
};

// One picture: RGBA, rows from the top.
struct CameraFrame {
    glm::ivec2 size{0};
    std::vector<std::uint8_t> rgba;
};

// A started camera; stops when destroyed.
class CameraStream {
public:
    virtual ~CameraStream() = default;
    // The newest picture since the last call into frame; false when none came (frame is left alone).
    virtual bool ReadFrame(CameraFrame& frame) = 0;
};

class CameraSource {
public:
    virtual ~CameraSource() = default;
    // The devices now present, in a stable order.
    virtual std::vector<CameraDevice> Devices() = 0;
    // Starts the device at this index with the size and rate asked for (the device may give others);
    // none, and a log line, when it cannot.
    virtual std::unique_ptr<CameraStream> Start(int index, glm::ivec2 size, int fps) = 0;
};

// A system without cameras.
class NoCameras final : public CameraSource {
public:
    std::vector<CameraDevice> Devices() override { return {}; }
    std::unique_ptr<CameraStream> Start(int, glm::ivec2, int) override { return nullptr; }
};

// Packed YUYV (4:2:2, as webcams send) to RGBA; width is even, yuyv holds width × height × 2 bytes.
std::vector<std::uint8_t> YuyvToRgba(const std::uint8_t* yuyv, glm::ivec2 size);

}  // namespace engine
