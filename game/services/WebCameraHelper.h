#pragma once
// WebCameraHelper: shows a device camera's live picture on the quad of its object (the stage's
// camera background of the share screen). The picture covers the area it is given, keeping its
// proportions; a front camera is mirrored, as a person expects to see themselves. The devices are
// the platform's (V4L2 on the desktop).
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/platform/CameraSource.h"
#include "engine/render/Texture.h"

namespace vellomir {

class WebCameraHelper : public engine::Component {
public:
    // The format asked of the camera (it may give another).
    int Width = 1920;
    int Height = 1080;
    int FPS = 30;

    // Number of camera devices (listed again each time: a camera may be plugged in meanwhile).
    int GetDeviceNum();
    // Starts device idx unless one runs; a bad index only writes "WebCamError:" and the index.
    void StartWebCamera(int idx);
    // Stops the camera and drops its picture; also when the component goes.
    void EndWebCamera();
    bool IsRunning() const { return m_stream != nullptr; }

    // The area the picture covers, in the quad's parent's units (the background's size).
    void SetArea(glm::vec2 area);
    // The camera's picture, none before its first frame.
    const std::shared_ptr<engine::Texture>& webcamTexture() const { return m_webcamTexture; }

    // The camera button's words when the system has no camera.
    static std::string_view NO_CAMERA(int language);

    void Update() override;
    void OnDestroy() override { EndWebCamera(); }

private:
    void Fit();

    std::vector<engine::CameraDevice> m_devices;
    std::unique_ptr<engine::CameraStream> m_stream;
    std::shared_ptr<engine::Texture> m_webcamTexture;
    engine::CameraFrame m_frame;
    bool m_isFront = true;
    glm::vec2 m_area{720.0f, 1280.0f};
};

}  // namespace vellomir
