#pragma once
// V4l2Cameras: the device cameras of a Linux desktop, through the kernel's video capture interface
// (the /dev/video* nodes that capture and stream; metadata nodes are left out). A camera runs with
// memory-mapped buffers, read without waiting once a frame. Implements CameraSource; lacks: a
// camera's facing (V4L2 does not say; a desktop's webcam faces the user, so every one is front),
// formats other than YUYV and Motion JPEG (the latter only with a decoder).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/CameraSource.h"

namespace engine {

class V4l2Cameras final : public CameraSource {
public:
    // A JPEG picture to RGBA (its size in size); empty when it cannot be read.
    using JpegDecoder = std::function<std::vector<std::uint8_t>(const std::uint8_t* bytes, std::size_t count, glm::ivec2& size)>;

    // folder: where the device nodes are (tests may point elsewhere).
    explicit V4l2Cameras(JpegDecoder jpeg = nullptr, std::string folder = "/dev");

    std::vector<CameraDevice> Devices() override;
    std::unique_ptr<CameraStream> Start(int index, glm::ivec2 size, int fps) override;

private:
    struct Node {
        std::string path;
        CameraDevice device;
    };
    std::vector<Node> Scan() const;

    JpegDecoder m_jpeg;
    std::string m_folder;
};

}  // namespace engine
