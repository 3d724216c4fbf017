/*
 * Runs one camera stream and turns its frames into a texture on the object's quad. StartWebCamera
 * opens the stream, Update polls it and creates or refills the texture, and Fit rescales the quad
 * when the area or the frame size changes. Until a first frame has arrived there is no texture, so
 * Fit does nothing and the area is only remembered.
 */
#include "game/services/WebCameraHelper.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"

namespace vellomir {

int WebCameraHelper::GetDeviceNum() {
    m_devices = engine::Platform::Cameras().Devices();
    return static_cast<int>(m_devices.size());
}

void WebCameraHelper::StartWebCamera(int idx) {
    // A running stream stays: changing the device needs EndWebCamera first.
    if (m_stream) return;
    GetDeviceNum();
    for (const engine::CameraDevice& device : m_devices) engine::Log::Debug(device.name);
    if (idx < 0 || idx >= static_cast<int>(m_devices.size())) {
        engine::Log::Warning("WebCamError:" + std::to_string(idx));
        return;
    }
    const engine::CameraDevice& device = m_devices[idx];
    engine::Log::Debug("WebCamName:" + device.name + ":Front:" + (device.isFrontFacing ? "True" : "False"));
    m_stream = engine::Platform::Cameras().Start(idx, {Width, Height}, FPS);
    m_isFront = device.isFrontFacing;
}

void WebCameraHelper::EndWebCamera() {
    m_stream.reset();
    m_webcamTexture.reset();
    if (auto* quad = gameObject().GetComponent<engine::QuadRenderer>()) quad->material().mainTexture = nullptr;
}

void WebCameraHelper::SetArea(glm::vec2 area) {
    m_area = area;
    Fit();
}

void WebCameraHelper::Update() {
    if (!m_stream || !m_stream->ReadFrame(m_frame)) return;
    // A new texture is made just for a first frame or a changed size; otherwise the same one is
    // refilled and the material keeps its pointer.
    if (!m_webcamTexture || m_webcamTexture->size() != m_frame.size) {
        m_webcamTexture = std::make_shared<engine::Texture>(m_frame.size, std::move(m_frame.rgba));
        if (auto* quad = gameObject().GetComponent<engine::QuadRenderer>()) quad->material().mainTexture = m_webcamTexture;
        Fit();
    } else {
        m_webcamTexture->SetPixels(std::move(m_frame.rgba));
    }
    m_frame.rgba.clear();
}

void WebCameraHelper::Fit() {
    if (!m_webcamTexture) return;
    const glm::vec2 picture = m_webcamTexture->size();
    // The larger ratio fills both sides: 1920x1080 in a 720x1280 area gives max(0.375, 1.185), so
    // the quad is about 2276 by 1280 and overhangs left and right.
    const float cover = std::max(m_area.x / picture.x, m_area.y / picture.y);
    transform().SetLocalScale({picture.x * cover * (m_isFront ? -1.0f : 1.0f), picture.y * cover, 1.0f});
}

std::string_view WebCameraHelper::NO_CAMERA(int language) {
    static constexpr std::array<std::string_view, 4> TEXTS{"カメラがありません", "No camera", "沒有相機", "没有相机"};
    return language >= 0 && language < 4 ? TEXTS[language] : TEXTS[1];
}

}  // namespace vellomir
