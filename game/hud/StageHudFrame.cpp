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
TimeTinted MakeTimeTinted(engine::Image& image, float blinkMinAlpha) {
    image.SetType(engine::Image::Type::Sliced);
    UIColorChange& change = AddColorChange(image);
    AddRainbow(image.gameObject(), true);
    return {&change, &AddBlinker(image.gameObject(), blinkMinAlpha)};
}

// A bonus-mode overlay over its parent: the same picture, translucent, cycling the rainbow.
engine::Image& AddBonusOverlay(engine::Transform& parent, const char* name, const char* sprite) {
    engine::Image& overlay = Picture(parent, name, sprite).Fill().Image({1.0f, 1.0f, 1.0f, 0.45f});
    AddRainbow(overlay.gameObject(), true);
    return overlay;
}

// Under the stage view, inside the frame's lower edge: the bonus gauge and the target marker.
void BuildStrip(StageHudParts& parts, engine::RectTransform& frame) {
    engine::RectTransform& strip = ui::Piece(frame.transform(), "Strip")
                                       .AnchorMin({0.0f, 0.0f})
                                       .AnchorMax({1.0f, 0.0f})
                                       .Pivot({0.5f, 0.0f})
                                       .Size({0.0f, 90.0f})
                                       .At({0.0f, 30.0f})
                                       .Rect();

    constexpr float GAUGE_WIDTH = StageUIManager::BONUS_GAUGE_WIDTH;
    engine::Image& base = Picture(strip.transform(), "BonusBase", "bonus_base")
                              .Size({GAUGE_WIDTH + 14.0f, 30.0f})
                              .Image(StageUIManager::EndBonusGaugeColor);
    AddRainbow(base.gameObject(), true);
    parts.m_bonusBase = &base;
    engine::Image& gauge = ui::Piece(base.transform(), "BonusGauge")
                               .Pivot({0.0f, 0.5f})
                               .Size({0.0f, 18.0f})
                               .At({-GAUGE_WIDTH * 0.5f, 0.0f})
                               .Image(StageUIManager::EndBonusGaugeColor);
    gauge.SetType(engine::Image::Type::Sliced);
    parts.m_bonusGauge = &gauge;
    ui::Piece(strip.transform(), "BonusCaption")
        .At({-GAUGE_WIDTH * 0.5f - 52.0f, 0.0f})
        .Size({90.0f, 30.0f})
        .Text("BONUS", 20, GOLD);

    engine::Image& target = Picture(strip.transform(), "Target", "target").At({262.0f, 0.0f}).Size({80.0f, 80.0f}).Image();
    AddColorChange(target);
    AddRainbow(target.gameObject(), false);
    parts.m_targetRoot = &target.gameObject();
}

}  // namespace

void BuildBoard(StageHudParts& parts, engine::Transform& bottom) {
    // The lower half of the screen: the touch area's panel, coloured by the time left.
    engine::Image& image = ui::Piece(bottom, "LowerBoard")
                               .AnchorMin({0.0f, 0.0f})
                               .AnchorMax({1.0f, 0.5f})
                               .Pivot({0.5f, 0.0f})
                               .Size({0.0f, 0.0f})
                               .Image();
    const TimeTinted board = MakeTimeTinted(image, 0.55f);
    parts.m_lowerColorChange = board.colorChange;
    parts.m_boardAnim = board.blinker;
    parts.m_lowerAdd = &AddBonusOverlay(image.transform(), "LowerAdd", "screen");
}

void BuildFrame(StageHudParts& parts, engine::Transform& canvas) {
    // Hangs from the top of the upper half; its height follows the screen's, so the ghosts' bounds can.
    engine::Image& image = ui::Piece(canvas, "Frame")
                               .AnchorMin({0.0f, 0.5f})
                               .AnchorMax({1.0f, 1.0f})
                               .Pivot({0.5f, 1.0f})
                               .Size({0.0f, StageUIManager::FRAME_SIZE - 640.0f})
                               .At({0.0f, -80.0f})
                               .Image();
    engine::RectTransform& rect = image.rectTransform();
    parts.m_frame = &rect;
    const TimeTinted frame = MakeTimeTinted(image, 0.3f);
    parts.m_frameColorChange = frame.colorChange;
    parts.m_frameAnim = frame.blinker;
    parts.m_frameAdd = &AddBonusOverlay(rect.transform(), "FrameAdd", "flame");
    BuildStrip(parts, rect);

    // Low-time smoke creeping in from the edges, a second, denser layer near the end.
    engine::RectTransform& smoke1 = ui::Piece(rect.transform(), "SmokeFrame1").Fill().Rect();
    Picture(smoke1.transform(), "Smoke", "smoke_frame").Fill().Image();
    engine::RectTransform& inner = ui::Piece(smoke1.transform(), "SmokeInner").Fill().Size({-60.0f, -60.0f}).Rect();
    Picture(inner.transform(), "Smoke", "smoke_frame").Fill().Image();
    parts.m_smokeFrameRoot1 = &smoke1.gameObject();
    engine::RectTransform& smoke2 = ui::Piece(rect.transform(), "SmokeFrame2").Fill().Rect();
    Picture(smoke2.transform(), "Smoke", "smoke_frame").Fill().Image();
    parts.m_smokeFrameRoot2 = &smoke2.gameObject();

    // Markers on both sides of the view, blinking in turn when time runs low.
    auto side = [&](const char* name, float anchorX, float x, float flip) -> engine::GameObject& {
        // The picture as it is: not sliced, whatever its border.
        engine::Image& marker =
            ui::Piece(rect.transform(), name).Anchor({anchorX, 0.5f}).Size({36.0f, 36.0f}).At({x, 40.0f}).Image();
        marker.SetSprite(StageSprite("sidetri_on"));
        marker.transform().SetLocalScale({flip, 1.0f, 1.0f});
        return marker.gameObject();
    };
    parts.m_frameOnAnim = &AddBlinker(side("SideOn", 0.0f, 30.0f, 1.0f), 0.0f);
    parts.m_frameOffAnim = &AddBlinker(side("SideOff", 1.0f, -30.0f, -1.0f), 0.0f, true);
}

}  // namespace vellomir::stage_hud
