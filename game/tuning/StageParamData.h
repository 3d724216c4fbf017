#pragma once
// StageParamData: the stage scene's tuning record, twenty-four numbers that play only reads, and its
// text form: the fields in this order, comma-separated, where a missing or unreadable field reads as
// its default below (so the empty text gives the default tuning).
#include <string>
#include <string_view>

namespace vellomir {

struct StageParamData {
    float LIMIT_TIME = 20.0f;                    // time limit of a run, seconds
    int ATTACK_DAMAGE_INIT = 10;                 // light damage at damage level 1
    float LIGHT_INTENSITY_NORMAL = 12.0f;        // spot intensity x 10
    float LIGHT_ANGLE_NORMAL = 400.0f;           // cone angle x 10, before the dress factor
    float MOVE_LIGHT_VEC_LIMIT = 200.0f;         // largest light movement per frame x 100
    float MOVE_LIGHT_RATIO = 40.0f;              // light movement per pixel of finger movement x 1000
    float LIGHT_HIT_RATIO = 28.0f;               // size of the light's hit area, percent
    int ENEMY_HIT_RATIO = 35;                    // hit radius of a ghost x 100
    float LIGHT_SIZE_LEVELUP_PARAM = 1.0f;       // item seconds added per upgrade level
    int ATTACK_DAMAGE_LEVELUP_PARAM = 5;         // light damage added per damage level
    int BOMB_DAMAGE_LEVELUP_PARAM = 5;           // bomb damage added per bomb level (before x 10)
    float ENEMY_DEATH_ADD_TIME_NORMAL = 0.0f;    // time given back per kill, hundredths of a second
    float STAGE_CLEAR_ADD_TIME_NORMAL = 400.0f;  // time given back by the battery and a bonus start, 1/100 s
    int START_ITEM_FRAME = 12;
    float START_ITEM_OFFSET_POS = 0.5f;
    float LIGHT_ITEM_ENABLE_TIME = 10.0f;        // wide and laser item seconds at level 1
    int LIGHT_ITEM_DEFAULT_NUM = 1;
    float LIGHT_ITEM_DEFAULT_SIZE = 5.0f;        // light distance added by the wide item (laser: minus half)
    int BOMB_ITEM_DEFAULT_NUM = 1;
    int BOMB_ITEM_DEFAULT_DAMAGE = 100;          // bomb damage at bomb level 1 (before x 10)
    float REWARD_RAIO = 5.0f;
    float BATTERY_LEVELUP_PARAM = 4.0f;
    float BATTERY_DEFAULT_PARAM = 400.0f;
    int BATTERY_ITEM_DEFAULT_NUM = 1;

    static constexpr int FIELD_COUNT = 24;

    friend bool operator==(const StageParamData&, const StageParamData&) = default;
};

// The text form: every field as its plain decimal number (floats in their shortest round-trip form,
// "20", "12.5", "0.0625"), joined by "," with no blanks.
std::string ParamDataToString(const StageParamData& paramData);
// Reads the text form. A piece that is no number of the field's type (a fraction in an int field,
// a word, an infinity) keeps that field's default and is logged; pieces past the last field are ignored.
StageParamData StringToParamData(std::string_view str);

}  // namespace vellomir
