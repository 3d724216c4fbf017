/*
 * Builds the lower part of the stage HUD: battery, flying time charge, combo, two item buttons,
 * prompts and the finger marker. BuildBottom makes a group tied to the bottom edge and passes it
 * to the helpers, which create their objects in drawing order and store pointers to them in
 * StageHudParts. Only places, looks and starting states are set here; whoever receives the parts
 * has to drive them.
 */
#include "engine/core/GameObject.h"
#include "game/hud/HudParts.h"
#include "game/hud/StageHudBuild.h"
#include "game/services/Production.h"
#include "game/ui_kit/LocalizedLabel.h"

namespace vellomir::stage_hud {

using namespace hud_parts;

namespace {

// The battery sits where the add-time charge lands.
constexpr glm::vec2 BATTERY_POS{StageUIManager::AddTimeEndPos.x, StageUIManager::AddTimeEndPos.y};

void BuildBattery(StageHudParts& parts, engine::Transform& group) {
    engine::Image& frame = Picture(group, "Battery", "battery_frame").At(BATTERY_POS).Size({176.0f, 72.0f}).Image();
    auto& battery = frame.gameObject().AddComponent<UIBattery>();
    // The blinker's first child is the bar, made opaque when the warning starts.
    engine::Image& bar =
        Picture(frame.transform(), "Bar", "battery_bar").Pivot({0.0f, 0.5f}).Size({118.0f, 40.0f}).At({-72.0f, 0.0f}).Image();
    // The left pivot fixes the bar's left edge 72 left of the frame's centre, so a change of width
    // moves only the right edge, which stands at 46 with the full 118.
    auto& barWidth = bar.gameObject().AddComponent<UIBar>();
    barWidth.m_bar = &bar.rectTransform();
    auto& blinker = frame.gameObject().AddComponent<UISinCurveAlphaAnim>();
    blinker.m_totalTime = 0.8f;
    blinker.m_minAlpha = 0.2f;
    blinker.SetEnabled(false);
    parts.m_batteryBarAnim = &blinker;

    engine::Text& percent = ui::Piece(group, "TimeText")
                                .At(BATTERY_POS + glm::vec2(154.0f, 0.0f))
                                .Size({120.0f, 48.0f})
                                .Text("100%", 38, engine::colors::WHITE, engine::Text::Alignment::MiddleLeft);
    ui::AddOutline(percent, 2.0f, OUTLINE);
    // Set only now that all the pieces exist; UIBattery cannot use these references while
    // AddComponent runs above.
    battery.m_bar = &barWidth;
    battery.m_barImage = &bar;
    battery.m_frameImage = &frame;
    battery.m_text = &percent;
    parts.m_battery = &battery;
    parts.m_timeText = &percent;
}

// The charge that flies from a ghost into the battery, then shows "+n%" there.
void BuildAddTime(StageHudParts& parts, engine::Transform& group) {
    engine::RectTransform& root = ui::Piece(group, "AddTime").At(BATTERY_POS).Size({120.0f, 120.0f}).Rect();
    // Glow and battery start with alpha 0, so switching the root on shows neither until their
    // alpha is raised.
    parts.m_addTimeBar = &Picture(root.transform(), "Glow", "battery_bar").Size({96.0f, 28.0f}).Image({0.45f, 0.95f, 0.45f, 0.0f});
    parts.m_addTimeBattery =
        &Picture(root.transform(), "Battery", "add_time_battery").Size({40.0f, 66.0f}).Image({1.0f, 1.0f, 1.0f, 0.0f});
    engine::Text& text =
        ui::Piece(root.transform(), "Text").At({0.0f, 56.0f}).Size({200.0f, 52.0f}).Text("", 40, {0.6f, 1.0f, 0.6f, 1.0f});
    ui::AddOutline(text, 2.0f, OUTLINE);
    // The text has its own switch besides the root's: both must be on for it to show.
    text.gameObject().SetActive(false);
    parts.m_addTimeText = &text;
    root.gameObject().SetActive(false);
    parts.m_addTimeRoot = &root.gameObject();
}

void BuildCombo(StageHudParts& parts, engine::Transform& group) {
    engine::RectTransform& root =
        ui::Piece(group, "Combo").At(glm::vec2(StageUIManager::ComboPos)).Size({200.0f, 110.0f}).Rect();
    engine::Text& number = ui::Piece(root.transform(), "ComboText")
                               .At({0.0f, 14.0f})
                               .Size({200.0f, 72.0f})
                               .Text("0", 64, StageUIManager::EndBonusComboColor);
    ui::AddOutline(number, 3.0f, OUTLINE);
    parts.m_comboText = &number;
    Picture(root.transform(), "ComboLabel", "combo_label").At({0.0f, -36.0f}).Size({110.0f, 34.0f}).Image();
    // The number and its label share this root, so they are hidden and moved together; it is left
    // active here.
    parts.m_comboRoot = &root.gameObject();
}

// An item button: its base, the gauges (growing from the bottom) and the icon.
UIItemHelper& BuildItem(engine::Transform& group, const char* name, float x, const std::function<void()>& onPush) {
    // The y of -556 lies 84 above the layout's lower edge at -640, which leaves 28 free under the
    // 112-high button.
    engine::RectTransform& root = ui::Piece(group, name).At({x, -556.0f}).Size({112.0f, 112.0f}).Rect();
    auto& item = root.gameObject().AddComponent<UIItemHelper>();
    item.m_base = &Picture(root.transform(), "Base", "item_base").Fill().CatchesTouches().Image();  // the button's face
    engine::Button& button = root.gameObject().AddComponent<engine::Button>();
    // Calling an empty std::function throws, so an empty handler is not registered.
    if (onPush) button.onClick().AddListener(onPush);
    auto gauge = [&](const char* gaugeName, engine::Color color) {
        // The bottom pivot and the y of -46.5 centre the 93-high gauge on the button, and its foot
        // stays in place when its height changes.
        engine::Image& image =
            ui::Piece(root.transform(), gaugeName).Pivot({0.5f, 0.0f}).Size({96.0f, 93.0f}).At({0.0f, -46.5f}).Image(color);
        image.SetType(engine::Image::Type::Sliced);
        return &image;
    };
    // Made in drawing order: On covers Off, and the icon lies over both.
    item.m_off = gauge("Off", {0.62f, 0.64f, 0.78f, 1.0f});
    item.m_on = gauge("On", engine::colors::WHITE);
    item.m_icon = &ui::Piece(root.transform(), "Icon").Size(UIItemHelper::OffSize).Image();
    return item;
}

void BuildPrompts(StageHudParts& parts, engine::Transform& group) {
    engine::RectTransform& touch = ui::Piece(group, "Touch").At({0.0f, -390.0f}).Size({400.0f, 260.0f}).Rect();
    Picture(touch.transform(), "Guide", "touch_guide").At({0.0f, 30.0f}).Size({192.0f, 192.0f}).Image();
    engine::Text& label = ui::Piece(touch.transform(), "Label")
                              .At({0.0f, -100.0f})
                              .Size({400.0f, 56.0f})
                              .Text("", 44);
    ui::Localize(label, Production::LABEL_TOUCH);
    ui::AddOutline(label, 2.0f, OUTLINE);
    parts.m_touch = &touch.gameObject();

    engine::Text& back =
        ui::Piece(group, "ReturnToPlay")
            .At({0.0f, -390.0f})
            .Size({600.0f, 64.0f})
            .Text("", 44);
    ui::Localize(back, Production::LABEL_TOUCH_TO_PLAY);
    ui::AddOutline(back, 2.0f, OUTLINE);
    auto& blink = back.gameObject().AddComponent<UISinCurveAlphaAnim>();
    blink.m_totalTime = 1.2f;
    blink.m_minAlpha = 0.35f;
    // Stands at the same y of -390 as the touch prompt and would overlap its guide picture, so the
    // two should not show together; both are left active here.
    parts.m_returnToPlay = &back.gameObject();
}

}  // namespace

void BuildBottom(StageHudParts& parts, engine::Transform& bottom, const StageHudButtons& buttons) {
    // Keeps to the bottom edge: on a taller screen it moves down with it, as the finger's band does.
    engine::RectTransform& group = ui::Piece(bottom, "LowerGroup")
                                       .AnchorMin({0.0f, 0.0f})
                                       .AnchorMax({1.0f, 0.0f})
                                       .Size({0.0f, 1280.0f})
                                       .At({0.0f, 640.0f})
                                       .Rect();
    // The group is 1280 high with its centre 640 above the bottom edge, so the layout's positions
    // keep their distance from that edge. On a canvas 1600 high its centre lies 160 below the
    // canvas's.
    BuildBattery(parts, group.transform());
    // Comes after the battery, so the charge is drawn over it at the same spot.
    BuildAddTime(parts, group.transform());
    BuildCombo(parts, group.transform());
    parts.m_wideItemHelper = &BuildItem(group.transform(), "WideItem", -284.0f, buttons.onWideItem);
    parts.m_laserItemHelper = &BuildItem(group.transform(), "LaserItem", 284.0f, buttons.onLaserItem);
    BuildPrompts(parts, group.transform());

    // The finger marker, in the canvas's own points; its point is the fingertip of the hand picture.
    engine::RectTransform& point = ui::Piece(bottom, "Point").At({0.0f, -360.0f}).Size({0.0f, 0.0f}).Rect();
    ui::Piece(point.transform(), "Hand").At({8.0f, -40.0f}).Size({88.0f, 88.0f}).Image();
    point.gameObject().SetActive(false);
    // A child of bottom, not of the group: FingerMarkerPosition already lowers its band on taller
    // screens, and the group's own shift would be added to it.
    parts.m_point = &point.gameObject();
}

}  // namespace vellomir::stage_hud
