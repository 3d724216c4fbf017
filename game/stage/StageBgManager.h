#pragma once
// StageBgManager: the picture behind the stage, chosen per stage from the stage table and cross-faded
// when the run moves to a stage with another picture. The device-camera background of the share
// screen is not here yet: IsUseCamera stays false.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "game/base/Singleton.h"

namespace vellomir {

class StageBgManager : public Singleton<StageBgManager> {
public:
    static constexpr float FADE_TIME = 0.5f;
    static constexpr engine::Color OffColor{1.0f, 1.0f, 1.0f, 0.0f};

    // Shows the background of the stage at once.
    void Initialize(int stageNo);
    // Cross-fades to the background of the stage when it differs from the one shown.
    void ChangeBg(int stageNo);
    bool IsUseCamera() const { return m_webComIdx >= 0; }
    bool IsChange() const { return m_webComIdx >= 0; }
    int nowBgId() const { return m_nowBgId; }
    bool IsFading() const { return m_fade.IsRunning(); }

    // "Textures/Bg/Stage{bgId:03}".
    static std::string BgPath(int bgId);

    // --- Set in the scene ---
    engine::Ref<engine::QuadRenderer> m_normalBg;
    engine::Ref<engine::QuadRenderer> m_normalBackBg;

private:
    static int BgIdOf(int stageNo);
    void ScaleQuads();
    void EndFade();
    engine::Routine Fade();

    int m_nowBgId = 0;
    engine::RoutineHandle m_fade;
    int m_webComIdx = -1;
};

}  // namespace vellomir
