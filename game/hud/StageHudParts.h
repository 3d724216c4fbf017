/*
 * Holds references to the parts of the stage HUD and has no logic of its own. The Build functions
 * fill the fields as they create the components, and StageUIManager then moves, tints, shows or
 * hides what they point to. A field may stay empty: where the manager reaches through one it tests
 * it first.
 */
#pragma once
// StageHudParts: every object of the stage HUD that StageUIManager drives, filled by the HUD's builder
// (StageHudBuilder.cpp and the StageHud*.cpp parts) and handed to the manager once with SetParts.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/UIBattery.h"
#include "game/hud/UIItemHelper.h"
#include "game/hud/UIMovieButtonHelper.h"
#include "game/hud/UIResultHelper.h"
#include "game/hud/UINumber.h"
#include "game/hud/UIScoreHelper.h"
#include "game/hud/UIScoreText.h"
#include "game/ui_anim/UIColorChange.h"
#include "game/ui_anim/UISinCurveAlphaAnim.h"

namespace vellomir {

struct StageHudParts {
    // InitFrame sets the match mode of the Canvas on this object, and WorldToParent falls back on
    // its rectangle when a part's parent has no RectTransform.
    engine::Ref<engine::RectTransform> m_uiCanvas;
    engine::Ref<engine::Camera> m_uiCamera;  // none: the canvas is an overlay
    engine::Ref<UIBattery> m_battery;
    engine::Ref<UIScoreHelper> m_scoreHelper;
    engine::Ref<UINumber> m_enemyNumber;
    engine::Ref<engine::Button> m_startButton;
    engine::Ref<engine::RectTransform> m_topRoot;
    engine::Ref<engine::RectTransform> m_bottomRoot;
    engine::Ref<engine::Image> m_resultBack;
    engine::Ref<UIResultHelper> m_resultHelper;
    // InitFrame places it by screen height; its own height divided by FRAME_SIZE is the ratio
    // GetHeightRatio returns.
    engine::Ref<engine::RectTransform> m_frame;
    engine::Ref<engine::RectTransform> m_damageTextRoot;
    // Its UIColorChange is looked up on this very object, so one placed on a child would not be
    // found.
    engine::Ref<engine::GameObject> m_targetRoot;
    engine::Ref<engine::GameObject> m_point;
    engine::Ref<UIItemHelper> m_wideItemHelper;
    engine::Ref<UIItemHelper> m_laserItemHelper;
    engine::Ref<engine::GameObject> m_touch;
    engine::Ref<engine::GameObject> m_returnToPlay;
    // The Image on its first child is made opaque when the low-time blinking begins.
    engine::Ref<UISinCurveAlphaAnim> m_batteryBarAnim;
    engine::Ref<UISinCurveAlphaAnim> m_boardAnim;
    engine::Ref<UISinCurveAlphaAnim> m_frameAnim;
    engine::Ref<UISinCurveAlphaAnim> m_frameOnAnim;
    engine::Ref<UISinCurveAlphaAnim> m_frameOffAnim;
    engine::Ref<engine::GameObject> m_addTimeRoot;
    engine::Ref<engine::Image> m_addTimeBattery;
    engine::Ref<engine::Image> m_addTimeBar;
    engine::Ref<engine::Text> m_addTimeText;
    engine::Ref<UIMovieButtonHelper> m_movieButtonHelper;  // the movie offer
    engine::Ref<engine::Text> m_timeText;
    // Takes the time tint only while the rainbow on the same object is off.
    engine::Ref<UIColorChange> m_frameColorChange;
    engine::Ref<UIColorChange> m_lowerColorChange;
    engine::Ref<engine::GameObject> m_comboRoot;
    engine::Ref<engine::Text> m_comboText;
    engine::Ref<engine::GameObject> m_comboEffect;  // a UI sparkle: particles are drawn by cameras only
    engine::Ref<engine::GameObject> m_pauseMenu;
    engine::Ref<engine::Button> m_pauseButton;
    // The images below it are collected once at start, so one added later would not fade with the
    // rest.
    engine::Ref<engine::GameObject> m_smokeFrameRoot1;
    engine::Ref<engine::GameObject> m_smokeFrameRoot2;
    engine::Ref<engine::RawImage> m_endEffect;  // "Textures/Effect/EndEffect", clamped
    // BuildStrip gives it a left pivot and zero width, so UpdateBonusGauge makes it grow to the
    // right.
    engine::Ref<engine::Image> m_bonusGauge;
    engine::Ref<engine::Image> m_bonusBase;
    engine::Ref<engine::Image> m_lowerAdd;
    engine::Ref<engine::Image> m_frameAdd;
    // The texts and movers below it are paired by index, and the third text brings in the info
    // line.
    engine::Ref<engine::GameObject> m_bonusStartRoot;
    engine::Ref<engine::GameObject> m_bonusText;
    engine::Ref<UIScoreText> m_bonusScoreText;
    engine::Ref<engine::GameObject> m_bonusScoreInfo;
    // The active pop-ups below it at start form the pool ShowEnemyScore draws from.
    engine::Ref<engine::GameObject> m_enemyScoreRoot;
    engine::Ref<engine::GameObject> m_presentButton;
};

}  // namespace vellomir
