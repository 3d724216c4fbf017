#pragma once
// RunState: what a run is at this moment, owned and written by the stage controller, read by every
// part of the stage (the HUD, the ghosts, the light, the items, the bot). Plain values: reading it
// never reaches back into the controller. Reach it with RunReports::I()->run().
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/data/StageDataManager.h"

namespace vellomir {

struct RunState {
    enum class PHASE : std::int32_t {
        NONE = 0,
        ENTRY = 1,
        TOUCH = 2,
        SWIPE = 3,
        START = 4,
        PLAY = 5,
        END = 6,
        RESULT = 7,
        RESULT_END = 8,
        SHOP = 9,
        SETTING = 10,
        RANKING = 11,
        LOGIN_RANKING = 12,
        COLLECTION = 13,
        DRESS = 14,
        ENDFADE = 15,
        PAUSE = 16,
    };

    // Movement bounds on the stage, in stage units. The vertical ones follow the screen's height ratio.
    static constexpr float FRAME_RATIO = 0.8f;
    static constexpr float MOVE_LIGHT_X_MAX = 10.0f * FRAME_RATIO;
    static constexpr float MOVE_LIGHT_X_MIN = -10.0f * FRAME_RATIO;
    static constexpr float MOVE_ENEMY_X_MAX = 9.5f * FRAME_RATIO;
    static constexpr float MOVE_ENEMY_X_MIN = -9.5f * FRAME_RATIO;
    float MOVE_LIGHT_Y_MAX() const { return m_heightRatio * 10.0f * FRAME_RATIO; }
    float MOVE_LIGHT_Y_MIN() const { return m_heightRatio * -10.0f * FRAME_RATIO; }
    float MOVE_ENEMY_Y_MAX() const { return m_heightRatio * 9.0f * FRAME_RATIO; }
    float MOVE_ENEMY_Y_MIN() const { return m_heightRatio * -9.0f * FRAME_RATIO; }

    PHASE phase() const { return m_phase; }
    // True while the light is steered: TOUCH, SWIPE and PLAY (not START).
    bool isPlay() const { return m_phase == PHASE::TOUCH || m_phase == PHASE::SWIPE || m_phase == PHASE::PLAY; }
    bool IsBonus() const { return m_isBonus; }
    // While set (a tutorial's pause of the fight), the hit hooks do nothing.
    bool isAttackStop() const { return m_isAttackStop; }
    int NowStageNo() const { return m_nowStageNo; }
    // The stage camera (none outside the stage scene's set-up).
    engine::Camera* cam() const { return m_camera.Get(); }
    // The stage table of the run.
    const StageDataManager& stageDataManager() const { return m_stageDataManager; }

    PHASE m_phase = PHASE::ENTRY;
    bool m_isBonus = false;
    bool m_isAttackStop = false;
    int m_nowStageNo = 1;
    // Vertical stretch of the stage on screens taller than the layout (the HUD's frame ratio).
    float m_heightRatio = 1.0f;
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::Camera> m_bgCamera;
    StageDataManager m_stageDataManager;
};

}  // namespace vellomir
