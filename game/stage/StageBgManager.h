#pragma once
// StageBgManager: the picture behind the stage, chosen per stage from the stage table and cross-faded
// when the run moves to a stage with another picture, or the live picture of a device camera (the
// share screen's camera background): normal, camera 0, camera 1, ..., last camera, normal again.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "game/base/Singleton.h"
#include "game/services/WebCameraHelper.h"

namespace vellomir {

class StageBgManager : public Singleton<StageBgManager> {
public:
    static constexpr float FADE_TIME = 0.5f;
    static constexpr engine::Color OffColor{1.0f, 1.0f, 1.0f, 0.0f};

    // Shows the background of the stage at once.
    void Initialize(int stageNo);
    // Cross-fades to the background of the stage when it differs from the one shown.
    void ChangeBg(int stageNo);
    // Shows the device camera 0 on the camera quad in place of the background, or the background again.
    void SetARMode(bool isAR);
    // Steps to the next device camera; after the last one (at once when there is none) back to the
    // background.
    void ChangeWebCam();
    // A device camera is in use.
    bool IsUseCamera() const { return m_webComIdx >= 0; }
    bool IsChange() const { return m_webComIdx >= 0; }
    // The camera button has somewhere to go: the background shows, or another camera follows.
    bool IsCamera();
    // The number of device cameras the camera button can step through.
    int CameraCount();
    int webComIdx() const { return m_webComIdx; }
    int nowBgId() const { return m_nowBgId; }
    bool IsFading() const { return m_fade.IsRunning(); }

    // "Textures/Bg/Stage{bgId:03}".
    static std::string BgPath(int bgId);

    // --- Set in the scene ---
    engine::Ref<engine::QuadRenderer> m_normalBg;
    engine::Ref<engine::QuadRenderer> m_normalBackBg;
    engine::Ref<engine::QuadRenderer> m_arBg;  // carries the WebCameraHelper

private:
    static int BgIdOf(int stageNo);
    void ScaleQuads();
    void EndFade();
    engine::Routine Fade();
    WebCameraHelper* Camera() const;

    int m_nowBgId = 0;
    engine::RoutineHandle m_fade;
    int m_webComIdx = -1;
};

}  // namespace vellomir
