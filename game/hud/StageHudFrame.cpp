#include "engine/core/GameObject.h"
#include "game/hud/HudParts.h"
#include "game/hud/StageHudBuild.h"

namespace vellomir::stage_hud {

using namespace hud_parts;

namespace {

UISinCurveAlphaAnim& AddBlinker(engine::GameObject& object, float minAlpha, bool inverse = false) {
    auto& blinker = object.AddComponent<UISinCurveAlphaAnim>();
    blinker.m_totalTime = 0.8f;
    blinker.m_minAlpha = minAlpha;
    blinker.m_inverse = inverse;
    blinker.SetEnabled(false);  // the low-time warning switches it on
    return blinker;
}

ColorAnimRainbow& AddRainbow(engine::GameObject& object, bool keepAlpha) {
    auto& rainbow = object.AddComponent<ColorAnimRainbow>();
    rainbow.m_totalTime = 0.25f;
    rainbow.m_isNotAlpha = keepAlpha;
    return rainbow;
}

UIColorChange& AddColorChange(engine::Image& image) {
    auto& change = image.gameObject().AddComponent<UIColorChange>();
    change.m_image = &image;
    return change;
}

struct TimeTinted {
    UIColorChange* colorChange;
    UISinCurveAlphaAnim* blinker;
};

// A sliced picture tinted by the time left, cycling the rainbow in bonus mode and blinking when time runs low.
TimeTinted MakeTimeTinted(engine::RectTransform& rect, float blinkMinAlpha) {
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.SetType(engine::Image::Type::Sliced);
    image.SetRaycastTarget(false);
    UIColorChange& change = AddColorChange(image);
    AddRainbow(rect.gameObject(), true);
    return {&change, &AddBlinker(rect.gameObject(), blinkMinAlpha)};
}

// A bonus-mode overlay over its parent: the same picture, translucent, cycling the rainbow.
engine::Image& AddBonusOverlay(engine::Transform& parent, const char* name, const char* sprite) {
    engine::Image& overlay = MakeFillImage(parent, name, sprite, {1.0f, 1.0f, 1.0f, 0.45f});
    AddRainbow(overlay.gameObject(), true);
    return overlay;
}

// Under the stage view, inside the frame's lower edge: the bonus gauge and the target marker.
void BuildStrip(StageHudParts& parts, engine::RectTransform& frame) {
    engine::RectTransform& strip = MakeRect(frame.transform(), "Strip", {}, {0.0f, 90.0f});
    strip.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    strip.SetPivot({0.5f, 0.0f});
    strip.SetAnchoredPosition({0.0f, 30.0f});

    engine::Image& base = MakeImage(strip.transform(), "BonusBase", {0.0f, 0.0f},
                                    {StageUIManager::BONUS_GAUGE_WIDTH + 14.0f, 30.0f}, "bonus_base",
                                    StageUIManager::EndBonusGaugeColor);
    AddRainbow(base.gameObject(), true);
    parts.m_bonusBase = &base;
    engine::Image& gauge = MakeImage(base.transform(), "BonusGauge", {}, {0.0f, 18.0f}, {}, StageUIManager::EndBonusGaugeColor);
    gauge.SetType(engine::Image::Type::Sliced);
    gauge.rectTransform().SetPivot({0.0f, 0.5f});
    gauge.rectTransform().SetAnchoredPosition({-StageUIManager::BONUS_GAUGE_WIDTH * 0.5f, 0.0f});
    parts.m_bonusGauge = &gauge;
    MakeText(strip.transform(), "BonusCaption", {-StageUIManager::BONUS_GAUGE_WIDTH * 0.5f - 52.0f, 0.0f}, {90.0f, 30.0f},
             20, "BONUS", GOLD);

    engine::Image& target = MakeImage(strip.transform(), "Target", {262.0f, 0.0f}, {80.0f, 80.0f}, "target");
    AddColorChange(target);
    AddRainbow(target.gameObject(), false);
    parts.m_targetRoot = &target.gameObject();
}

}  // namespace

void BuildBoard(StageHudParts& parts, engine::Transform& bottom) {
    // The lower half of the screen: the touch area's panel, coloured by the time left.
    engine::RectTransform& rect = MakeRect(bottom, "LowerBoard", {}, {});
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.5f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    const TimeTinted board = MakeTimeTinted(rect, 0.55f);
    parts.m_lowerColorChange = board.colorChange;
    parts.m_boardAnim = board.blinker;
    parts.m_lowerAdd = &AddBonusOverlay(rect.transform(), "LowerAdd", "screen");
}

void BuildFrame(StageHudParts& parts, engine::Transform& canvas) {
    // Hangs from the top of the upper half; its height follows the screen's, so the ghosts' bounds can.
    engine::RectTransform& rect = MakeRect(canvas, "Frame", {}, {});
    rect.SetAnchors({0.0f, 0.5f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, StageUIManager::FRAME_SIZE - 640.0f});
    rect.SetAnchoredPosition({0.0f, -80.0f});
    parts.m_frame = &rect;
    const TimeTinted frame = MakeTimeTinted(rect, 0.3f);
    parts.m_frameColorChange = frame.colorChange;
    parts.m_frameAnim = frame.blinker;
    parts.m_frameAdd = &AddBonusOverlay(rect.transform(), "FrameAdd", "flame");
    BuildStrip(parts, rect);

    // Low-time smoke creeping in from the edges, a second, denser layer near the end.
    engine::RectTransform& smoke1 = MakeFill(rect.transform(), "SmokeFrame1");
    MakeFillImage(smoke1.transform(), "Smoke", "smoke_frame");
    engine::RectTransform& inner = MakeFill(smoke1.transform(), "SmokeInner");
    inner.SetSizeDelta({-60.0f, -60.0f});
    MakeFillImage(inner.transform(), "Smoke", "smoke_frame");
    parts.m_smokeFrameRoot1 = &smoke1.gameObject();
    engine::RectTransform& smoke2 = MakeFill(rect.transform(), "SmokeFrame2");
    MakeFillImage(smoke2.transform(), "Smoke", "smoke_frame");
    parts.m_smokeFrameRoot2 = &smoke2.gameObject();

    // Markers on both sides of the view, blinking in turn when time runs low.
    auto side = [&](const char* name, float anchorX, float x, float flip) -> engine::GameObject& {
        engine::RectTransform& marker = MakeRect(rect.transform(), name, {}, {36.0f, 36.0f});
        marker.SetAnchors({anchorX, 0.5f}, {anchorX, 0.5f});
        marker.SetAnchoredPosition({x, 40.0f});
        marker.transform().SetLocalScale({flip, 1.0f, 1.0f});
        auto& image = marker.gameObject().AddComponent<engine::Image>();
        image.SetSprite(StageSprite("sidetri_on"));
        image.SetRaycastTarget(false);
        return marker.gameObject();
    };
    parts.m_frameOnAnim = &AddBlinker(side("SideOn", 0.0f, 30.0f, 1.0f), 0.0f);
    parts.m_frameOffAnim = &AddBlinker(side("SideOff", 1.0f, -30.0f, -1.0f), 0.0f, true);
}

}  // namespace vellomir::stage_hud
