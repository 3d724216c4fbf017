#pragma once
// StageParamManager: every tuning value of play in one place, living in the stage scene. The record
// m_data is the scene's configuration (set when the scene is built, only read by play); the constants
// below are fixed for the process. Each record field has a property of the same name.
#include <glm/glm.hpp>

#include "game/base/Singleton.h"
#include "game/tuning/StageParamData.h"

namespace vellomir {

class StageParamManager : public Singleton<StageParamManager> {
public:
    static constexpr float CAMERA_DISTANCE_START = 10.0f;
    static constexpr float LIGHT_DISTANCE_START = 10.0f;
    static constexpr float HIT_LIGHT_SCALE_DEFAULT = 2.0f;
    static constexpr float HIT_LIGHT_SCALE_WIDE = 3.0f;
    static constexpr int ITEM_MAX_LEVEL = 9999;
    static inline const glm::vec3 DAMAGE_SCALE{1.2f, 1.2f, 1.2f};
    static inline const glm::vec3 DAMAGE_SCALE_TEXT{1.2f, 1.2f, 1.2f};
    static constexpr float DAMAGE_SCALE_ANIM_INTERVAL = 0.1f;
    static constexpr float DAMEGE_TEXT_ALPHA = 1.0f;
    static constexpr float DAMEGE_TEXT_OUTLINE_ALPHA = 0.5f;
    static constexpr float DAMEGE_TEXT_NONE_ALPHA = 0.0f;
    static constexpr float DAMEGE_DISP_WAIT_TIME = 1.0f;
    static constexpr int DAMEGE_DISP_ANIM_FRAME = 15;
    static constexpr float ENEMY_SPEED_RATIO = 100.0f;
    static constexpr float ENEMY_ANGLESPEED_RATIO = 800.0f;
    static constexpr float ENEMY_ESCAPE_WAIT_TIME = 0.2f;
    static constexpr float ENEMY_CURVE_DISTANCE_MIN = 5.0f;
    static constexpr float BG_LIGHT_SCALE_RATIO = 35.0f;
    static constexpr float BLINK_START_RATIO = 0.3f;
    static constexpr int ASK_REVIEW_COUNT_FIRST = 5;
    static constexpr float ADD_TIME_EFFECT_TEXT_TIME = 1.0f;
    static constexpr float COMBO_TIME = 15.0f;  // combo window x 10
    static constexpr int COMBO_CALC_MAX = 200;
    static constexpr float COMBO_RATIO_MIN = 1.0f;
    static constexpr float COMBO_RATIO_MAX = 5.0f;
    static constexpr float DAMAGE_WIDE_RATIO = 1.0f;
    static constexpr float DAMAGE_LASER_RATIO = 5.0f;
    static constexpr float BONUS_TIME = 5.0f;
    static constexpr float BONUS_TIME_ADD = BONUS_TIME / 80.0f;
    static constexpr float BONUS_TIME_ADD_RATIO = 0.11f;
    static constexpr float BONUS_TIME_RECOVER = 0.1f;
    static constexpr float DAMAGE_LIGHT_SCALE_TIME = 0.125f;
    static constexpr float DAMAGE_LIGHT_SCALE_START = 0.0f;
    static constexpr float DAMAGE_LIGHT_SCALE_END = -5.0f;
    static constexpr float DOUBLE_TOUCH_LASER_TIME = 0.25f;
    static constexpr float ADS_ONEPLAY_END = 180.0f;
    // Added to a stage's enemy revision factor per lap past the first (boss rows get the smaller one).
    static constexpr float STAGE_LAP_ENEMY_REVISION = 30.0f;
    static constexpr float STAGE_LAP_ENEMY_REVISION_BOSS = 8.0f;

    // The scene's tuning record (defaults until the scene configures it).
    StageParamData m_data;

    // Properties of the record, read and write.
    float& LIMIT_TIME() { return m_data.LIMIT_TIME; }
    int& ATTACK_DAMAGE_INIT() { return m_data.ATTACK_DAMAGE_INIT; }
    float& LIGHT_INTENSITY_NORMAL() { return m_data.LIGHT_INTENSITY_NORMAL; }
    float& LIGHT_ANGLE_NORMAL() { return m_data.LIGHT_ANGLE_NORMAL; }
    float& MOVE_LIGHT_VEC_LIMIT() { return m_data.MOVE_LIGHT_VEC_LIMIT; }
    float& MOVE_LIGHT_RATIO() { return m_data.MOVE_LIGHT_RATIO; }
    float& LIGHT_HIT_RATIO() { return m_data.LIGHT_HIT_RATIO; }
    int& ENEMY_HIT_RATIO() { return m_data.ENEMY_HIT_RATIO; }
    float& LIGHT_SIZE_LEVELUP_PARAM() { return m_data.LIGHT_SIZE_LEVELUP_PARAM; }
    int& ATTACK_DAMAGE_LEVELUP_PARAM() { return m_data.ATTACK_DAMAGE_LEVELUP_PARAM; }
    int& BOMB_DAMAGE_LEVELUP_PARAM() { return m_data.BOMB_DAMAGE_LEVELUP_PARAM; }
    float& ENEMY_DEATH_ADD_TIME_NORMAL() { return m_data.ENEMY_DEATH_ADD_TIME_NORMAL; }
    float& STAGE_CLEAR_ADD_TIME_NORMAL() { return m_data.STAGE_CLEAR_ADD_TIME_NORMAL; }
    int& START_ITEM_FRAME() { return m_data.START_ITEM_FRAME; }
    float& START_ITEM_OFFSET_POS() { return m_data.START_ITEM_OFFSET_POS; }
    float& LIGHT_ITEM_ENABLE_TIME() { return m_data.LIGHT_ITEM_ENABLE_TIME; }
    int& LIGHT_ITEM_DEFAULT_NUM() { return m_data.LIGHT_ITEM_DEFAULT_NUM; }
    float& LIGHT_ITEM_DEFAULT_SIZE() { return m_data.LIGHT_ITEM_DEFAULT_SIZE; }
    int& BOMB_ITEM_DEFAULT_NUM() { return m_data.BOMB_ITEM_DEFAULT_NUM; }
    int& BOMB_ITEM_DEFAULT_DAMAGE() { return m_data.BOMB_ITEM_DEFAULT_DAMAGE; }
    float& REWARD_RATIO() { return m_data.REWARD_RAIO; }
    float& BATTERY_LEVELUP_PARAM() { return m_data.BATTERY_LEVELUP_PARAM; }
    float& BATTERY_DEFAULT_PARAM() { return m_data.BATTERY_DEFAULT_PARAM; }
    int& BATTERY_ITEM_DEFAULT_NUM() { return m_data.BATTERY_ITEM_DEFAULT_NUM; }

    static StageParamData StringToParamData(std::string_view str) { return vellomir::StringToParamData(str); }
    static std::string ParamDataToString(const StageParamData& paramData) { return vellomir::ParamDataToString(paramData); }
};

}  // namespace vellomir
