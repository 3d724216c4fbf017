#pragma once
// ScreenReading: what a player sees, for the bot: which buttons are up and where, and where the light
// and the ghosts are on the stage, what a tutorial shows, and the figures the result screen and the
// end buttons show. Reading only; nothing here changes the game.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vellomir {

// The screen point (pixels, y from the bottom) of the centre of the shown, pressable button with
// that object name; none when no such button is up. Read from the UI's list of shown buttons.
std::optional<glm::vec2> FindShownButton(std::string_view name);
// The screen point of a button's centre; none when its canvas is hidden.
std::optional<glm::vec2> ShownButtonCentre(const engine::Button& button);

// An item button as a player sees it: where it is, whether it is lit up (on) and whether its gauge
// still holds time.
struct ItemButtonView {
    glm::vec2 point{0.0f};
    bool isOn = false;
    bool hasTime = false;
};

// The shown item button with that object name ("WideItem", "LaserItem"); none when it is not up.
std::optional<ItemButtonView> ReadItemButton(std::string_view name);
// The shown, pressable button whose centre is nearest point (pixels, y from the bottom), within
// reach pixels; none when no button is that near.
std::optional<glm::vec2> FindShownButtonNear(glm::vec2 point, float reach);

// What a tutorial shows: a talk window waiting for a tap, and where the still arrow points.
struct TutorialView {
    bool isTalk = false;             // a talk window is up
    bool isTalkOpen = false;         // and has finished opening
    std::optional<glm::vec2> arrow;  // the still arrow's tip (pixels, y from the bottom)
};
TutorialView ReadTutorial();

// What the stage screen shows. Which screen is up is read off it: a run is under way while its pause
// button is up, and played while the pause menu is not; the end buttons up on the stage are a
// result's menu. Only
// the first lessons (touch, then swipe), which let the finger steer with no mark of their own on the
// screen, are read off the stage controller.
struct StageView {
    bool isStage = false;       // a stage controller runs
    bool isRunUnderWay = false;  // a run has started and not ended (paused or not)
    bool isPlaying = false;      // a run is being played
    bool isResultMenu = false;  // a result's end buttons are up
    bool isLesson = false;      // a first lesson has the finger steer the light
    glm::vec2 light{0.0f};    // the light over the stage plane (stage units; the stage sits at the origin)
    std::vector<glm::vec2> ghosts;  // live ghosts on the stage plane, dying ones left out
    float unitsPerPixel = 0.04f;    // light movement per pixel of finger movement
};

// The first whole number a text shows ("1040G" and "Lv5" read 1040 and 5, "STAGE 14" 14); none when it
// shows none.
std::optional<std::int64_t> ReadNumber(const engine::Text* text);

// Whether a run is under way: the pause button is up (from the start press until play ends).
bool IsRunShown();

// The result screen as a player reads it once it is complete: the four rows (each in its plain or
// new-best style), the line over them (the stage reached, the upgrade levels played with) and the
// gold total; none while any of it is not shown.
struct ResultView {
    std::int64_t score = 0;
    int kills = 0;
    int maxCombo = 0;
    int bonusCount = 0;
    int stage = 0;
    int damageLevel = 0;
    int wideLevel = 0;
    int laserLevel = 0;
    std::int64_t gold = 0;
};
std::optional<ResultView> ReadResult();
// The stars to spend, on the dress button's badge; none while the end buttons are not up.
std::optional<int> ReadStars();

// The language chooser, when it is up: the index of the language it marks.
std::optional<int> ReadLanguageChooser();

// Fills view with what the stage shows now (its lists keep their storage from frame to frame).
void ReadStage(StageView& view);

}  // namespace vellomir
