/*
 * Registers the UI animation components with the engine's component registry, each under a string
 * name, and ties field names to the members they set. The member pointers give each field its
 * type, so a registered member has to be accessible from here. The names are separate strings that
 * the compiler does not check against the members: renaming a member in C++ leaves its key as it
 * was.
 */
#include "game/ui_anim/UIAnimComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/ui_anim/CircleOutline.h"
#include "game/ui_anim/ColorAnimRainbow.h"
#include "game/ui_anim/GradientColor.h"
#include "game/ui_anim/ImageAcceptAnchor.h"
#include "game/ui_anim/ImageAcceptScaler.h"
#include "game/ui_anim/UIColorChange.h"
#include "game/ui_anim/UILinearAlphaAnim.h"
#include "game/ui_anim/UILinearScaleAnim.h"
#include "game/ui_anim/UIMovePos.h"
#include "game/ui_anim/UIPingPongAlphaAnim.h"
#include "game/ui_anim/UIPingPongPosAnim.h"
#include "game/ui_anim/UISinCurveAlphaAnim.h"
#include "game/ui_anim/UISinCurvePosAnim.h"

namespace vellomir {

void RegisterUIAnimComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UILinearAlphaAnim>("UILinearAlphaAnim")
        .Field("m_totalTime", &UILinearAlphaAnim::m_totalTime)
        .Field("m_startAlpha", &UILinearAlphaAnim::m_startAlpha)
        .Field("m_endAlpha", &UILinearAlphaAnim::m_endAlpha);
    ComponentRegistry::Register<UILinearScaleAnim>("UILinearScaleAnim")
        .Field("m_totalTime", &UILinearScaleAnim::m_totalTime)
        .Field("m_startScale", &UILinearScaleAnim::m_startScale)
        .Field("m_endScale", &UILinearScaleAnim::m_endScale);
    ComponentRegistry::Register<UIPingPongAlphaAnim>("UIPingPongAlphaAnim")
        .Field("m_totalTime", &UIPingPongAlphaAnim::m_totalTime)
        .Field("m_inverse", &UIPingPongAlphaAnim::m_inverse);
    ComponentRegistry::Register<UIPingPongPosAnim>("UIPingPongPosAnim")
        .Field("m_totalTime", &UIPingPongPosAnim::m_totalTime)
        .Field("m_startPos", &UIPingPongPosAnim::m_startPos)
        .Field("m_endPos", &UIPingPongPosAnim::m_endPos)
        .Field("m_isLoop", &UIPingPongPosAnim::m_isLoop);
    ComponentRegistry::Register<UISinCurveAlphaAnim>("UISinCurveAlphaAnim")
        .Field("m_totalTime", &UISinCurveAlphaAnim::m_totalTime)
        .Field("m_minAlpha", &UISinCurveAlphaAnim::m_minAlpha)
        .Field("m_maxAlpha", &UISinCurveAlphaAnim::m_maxAlpha)
        .Field("m_inverse", &UISinCurveAlphaAnim::m_inverse);
    ComponentRegistry::Register<UISinCurvePosAnim>("UISinCurvePosAnim")
        .Field("m_startPos", &UISinCurvePosAnim::m_startPos)
        .Field("m_endPos", &UISinCurvePosAnim::m_endPos)
        .Field("m_totalTime", &UISinCurvePosAnim::m_totalTime);
    // The tutorial's sliding arrow has its move, speed and mode set through SetParam as well, each
    // time it is shown or hidden.
    ComponentRegistry::Register<UIMovePos>("UIMovePos")
        .Field("m_move", &UIMovePos::m_move)
        .Field("m_speed", &UIMovePos::m_speed)
        .Field("m_mode", &UIMovePos::m_mode);
    ComponentRegistry::Register<UIColorChange>("UIColorChange").Field("m_image", &UIColorChange::m_image);
    // The text, the image, the indices and the elapsed time are left out because Start sets them.
    // m_totalTime is the length of one colour step, so a value of 1 takes 6 seconds for the whole
    // table.
    ComponentRegistry::Register<ColorAnimRainbow>("ColorAnimRainbow")
        .Field("m_totalTime", &ColorAnimRainbow::m_totalTime)
        .Field("m_isNotAlpha", &ColorAnimRainbow::m_isNotAlpha);
    // Only the shift is registered; the two colours keep their white and black defaults until
    // SetColor or a direct write changes them.
    ComponentRegistry::Register<GradientColor>("GradientColor").Field("Offset", &GradientColor::Offset);
    // m_effectNumber has no field here, and Start would replace a value given before it with 2
    // anyway.
    ComponentRegistry::Register<CircleOutline>("CircleOutline")
        .Field("m_EffectColor", &CircleOutline::m_EffectColor)
        .Field("m_EffectDistance", &CircleOutline::m_EffectDistance)
        .Field("m_UseGraphicAlpha", &CircleOutline::m_UseGraphicAlpha);
    // This component and the next have no fields: they take their factor from the canvas and the
    // screen when they start.
    ComponentRegistry::Register<ImageAcceptAnchor>("ImageAcceptAnchor");
    ComponentRegistry::Register<ImageAcceptScaler>("ImageAcceptScaler");
}

}  // namespace vellomir
