/*
 * Shows the stage background on two quads and can replace it with a camera picture on a third. The
 * normal quad holds the current picture; ChangeBg loads the next one onto the back quad, Fade
 * exchanges their alphas, and EndFade hands the picture to the normal quad and hides the back one.
 * Initialize sets the starting picture, the quads' scale and m_nowBgId, which ChangeBg compares
 * against. m_webComIdx is the camera state: -1 for the background, otherwise the device index.
 */
#include "game/stage/StageBgManager.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "game/stage/StageManager.h"

namespace vellomir {
namespace {

void Paint(engine::QuadRenderer* quad, std::shared_ptr<engine::Texture> texture, engine::Color color) {
    if (!quad) return;
    quad->material().mainTexture = std::move(texture);
    quad->material().color = color;
}

void SetAlpha(engine::QuadRenderer* quad, float alpha) {
    if (quad) quad->material().color = engine::Color(1.0f, 1.0f, 1.0f, alpha);
}

}  // namespace

std::string StageBgManager::BgPath(int bgId) {
    char path[40];
    std::snprintf(path, sizeof path, "Textures/Bg/Stage%03d", bgId);
    return path;
}

int StageBgManager::BgIdOf(int stageNo) {
    return StageManager::I()->stageDataManager().GetStageData(stageNo).m_bgId;
}

void StageBgManager::Initialize(int stageNo) {
    int bgId = BgIdOf(stageNo);
    // A fade still running would go on changing the quads set up below.
    StopRoutine(m_fade);
    Paint(m_normalBg.Get(), engine::Resources::Load<engine::Texture>(BgPath(bgId)), engine::colors::WHITE);
    Paint(m_normalBackBg.Get(), nullptr, OffColor);
    if (engine::QuadRenderer* back = m_normalBackBg.Get()) back->gameObject().SetActive(false);
    m_nowBgId = bgId;
    ScaleQuads();
}

void StageBgManager::ChangeBg(int stageNo) {
    int bgId = BgIdOf(stageNo);
    // Stages that share a picture stop here, and so does a repeated call during a fade, since
    // m_nowBgId already names the fade's target.
    if (bgId == m_nowBgId) return;
    if (m_fade.IsRunning()) {
        // The interrupted fade's picture is dropped: the new one fades in over the old.
        StopRoutine(m_fade);
        SetAlpha(m_normalBg.Get(), 1.0f);
        SetAlpha(m_normalBackBg.Get(), 0.0f);
    }
    if (engine::QuadRenderer* back = m_normalBackBg.Get()) {
        back->material().mainTexture = engine::Resources::Load<engine::Texture>(BgPath(bgId));
        back->gameObject().SetActive(true);
    }
    m_nowBgId = bgId;
    m_fade = StartRoutine(Fade());
}

void StageBgManager::ScaleQuads() {
    glm::vec2 screen = engine::Input::screenSize();
    // A screen wider than 9:16 widens the quads: 1080x1440 has a ratio of 1.333, so s is 1.778 /
    // 1.333 = 1.333 and the width 960. A taller screen keeps s at 1.
    float s = std::max((1280.0f / 720.0f) / (screen.y / screen.x), 1.0f);
    glm::vec3 scale{720.0f * s, 1280.0f, 1.0f};
    if (engine::QuadRenderer* quad = m_normalBg.Get()) quad->transform().SetLocalScale(scale);
    if (engine::QuadRenderer* quad = m_normalBackBg.Get()) quad->transform().SetLocalScale(scale);
    if (WebCameraHelper* camera = Camera()) camera->SetArea({scale.x, scale.y});
}

WebCameraHelper* StageBgManager::Camera() const {
    engine::QuadRenderer* quad = m_arBg.Get();
    return quad ? quad->gameObject().GetComponent<WebCameraHelper>() : nullptr;
}

int StageBgManager::CameraCount() {
    WebCameraHelper* camera = Camera();
    return camera ? camera->GetDeviceNum() : 0;
}

void StageBgManager::SetARMode(bool isAR) {
    m_webComIdx = isAR ? 0 : -1;
    if (engine::QuadRenderer* quad = m_normalBg.Get()) quad->gameObject().SetActive(!isAR);
    if (engine::QuadRenderer* quad = m_arBg.Get()) quad->gameObject().SetActive(isAR);
    WebCameraHelper* camera = Camera();
    if (!camera) return;
    if (isAR)
        camera->StartWebCamera(0);
    else
        camera->EndWebCamera();
}

// With two cameras the index runs -1, 0, 1, -1. The devices are counted again on each step, so a
// camera unplugged meanwhile shortens the round.
void StageBgManager::ChangeWebCam() {
    const int old = m_webComIdx;
    ++m_webComIdx;
    if (m_webComIdx >= CameraCount()) {
        // Stepping from the background onto no camera at all: the first camera is missing.
        if (old < 0) engine::Log::Warning("WebCamError:" + std::to_string(m_webComIdx));
        m_webComIdx = -1;
        SetARMode(false);
    } else if (old < 0) {
        SetARMode(true);
    } else if (WebCameraHelper* camera = Camera()) {
        // StartWebCamera ignores a call while a stream runs, so the old one must end first.
        camera->EndWebCamera();
        camera->StartWebCamera(m_webComIdx);
    }
}

// With two cameras this holds at -1 and 0 but not at 1, where the next step leads back to the
// background.
bool StageBgManager::IsCamera() { return m_webComIdx < 0 || m_webComIdx < CameraCount() - 1; }

engine::Routine StageBgManager::Fade() {
    float start = engine::Time::time();
    while (engine::Time::time() < start + FADE_TIME) {
        float r = (engine::Time::time() - start) / FADE_TIME;
        // The fourth power delays the change: halfway through, r4 is 0.0625 and the old picture
        // still has an alpha of about 0.94.
        float r4 = r * r * r * r;
        SetAlpha(m_normalBg.Get(), 1.0f - r4);
        SetAlpha(m_normalBackBg.Get(), r4);
        co_await engine::NextFrame{};
    }
    // The loop leaves without showing r = 1, so the final state is set here.
    EndFade();
}

void StageBgManager::EndFade() {
    engine::QuadRenderer* back = m_normalBackBg.Get();
    // The texture must be taken over before the back quad is cleared, or it would be lost.
    Paint(m_normalBg.Get(), back ? back->material().mainTexture : nullptr, engine::colors::WHITE);
    Paint(back, nullptr, OffColor);
    if (back) back->gameObject().SetActive(false);
}

}  // namespace vellomir
