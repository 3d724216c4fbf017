#include "engine/core/GameObject.h"
#include "game/hud/HudParts.h"
#include "game/hud/StageHudBuild.h"

namespace vellomir::stage_hud {

using namespace hud_parts;

namespace {

// The battery sits where the add-time charge lands.
constexpr glm::vec2 BATTERY_POS{StageUIManager::AddTimeEndPos.x, StageUIManager::AddTimeEndPos.y};

void BuildBattery(StageHudParts& parts, engine::Transform& group) {
    engine::Image& frame = MakeImage(group, "Battery", BATTERY_POS, {176.0f, 72.0f}, "battery_frame");
    auto& battery = frame.gameObject().AddComponent<UIBattery>();
    // The blinker's first child is the bar, made opaque when the warning starts.
    engine::Image& bar = MakeImage(frame.transform(), "Bar", {}, {118.0f, 40.0f}, "battery_bar");
    bar.rectTransform().SetPivot({0.0f, 0.5f});
    bar.rectTransform().SetAnchoredPosition({-72.0f, 0.0f});
    auto& barWidth = bar.gameObject().AddComponent<UIBar>();
    barWidth.m_bar = &bar.rectTransform();
    auto& blinker = frame.gameObject().AddComponent<UISinCurveAlphaAnim>();
    blinker.m_totalTime = 0.8f;
    blinker.m_minAlpha = 0.2f;
    blinker.SetEnabled(false);
    parts.m_batteryBarAnim = &blinker;

    engine::Text& percent = MakeText(group, "TimeText", BATTERY_POS + glm::vec2(154.0f, 0.0f), {120.0f, 48.0f}, 38,
                                     "100%", engine::colors::WHITE, engine::Text::Alignment::MiddleLeft);
    AddOutline(percent, 2.0f, OUTLINE);
    battery.m_bar = &barWidth;
    battery.m_barImage = &bar;
    battery.m_frameImage = &frame;
    battery.m_text = &percent;
    parts.m_battery = &battery;
    parts.m_timeText = &percent;
}

// The charge that flies from a ghost into the battery, then shows "+n%" there.
void BuildAddTime(StageHudParts& parts, engine::Transform& group) {
    engine::RectTransform& root = MakeRect(group, "AddTime", BATTERY_POS, {120.0f, 120.0f});
    parts.m_addTimeBar = &MakeImage(root.transform(), "Glow", {}, {96.0f, 28.0f}, "battery_bar", {0.45f, 0.95f, 0.45f, 0.0f});
    parts.m_addTimeBattery = &MakeImage(root.transform(), "Battery", {}, {40.0f, 66.0f}, "add_time_battery",
                                        {1.0f, 1.0f, 1.0f, 0.0f});
    engine::Text& text = MakeText(root.transform(), "Text", {0.0f, 56.0f}, {200.0f, 52.0f}, 40, "", {0.6f, 1.0f, 0.6f, 1.0f});
    AddOutline(text, 2.0f, OUTLINE);
    text.gameObject().SetActive(false);
    parts.m_addTimeText = &text;
    root.gameObject().SetActive(false);
    parts.m_addTimeRoot = &root.gameObject();
}

void BuildCombo(StageHudParts& parts, engine::Transform& group) {
    engine::RectTransform& root = MakeRect(group, "Combo", glm::vec2(StageUIManager::ComboPos), {200.0f, 110.0f});
    engine::Text& number = MakeText(root.transform(), "ComboText", {0.0f, 14.0f}, {200.0f, 72.0f}, 64, "0",
                                    StageUIManager::EndBonusComboColor);
    AddOutline(number, 3.0f, OUTLINE);
    parts.m_comboText = &number;
    MakeImage(root.transform(), "ComboLabel", {0.0f, -36.0f}, {110.0f, 34.0f}, "combo_label");
    parts.m_comboRoot = &root.gameObject();
}

// An item button: its base, the gauges (growing from the bottom) and the icon.
UIItemHelper& BuildItem(engine::Transform& group, const char* name, float x, const std::function<void()>& onPush) {
    engine::RectTransform& root = MakeRect(group, name, {x, -556.0f}, {112.0f, 112.0f});
    auto& item = root.gameObject().AddComponent<UIItemHelper>();
    item.m_base = &MakeFillImage(root.transform(), "Base", "item_base");
    item.m_base->SetRaycastTarget(true);
    engine::Button& button = root.gameObject().AddComponent<engine::Button>();
    if (onPush) button.onClick().AddListener(onPush);
    auto gauge = [&](const char* gaugeName, engine::Color color) {
        engine::Image& image = MakeImage(root.transform(), gaugeName, {}, {96.0f, 93.0f}, {}, color);
        image.SetType(engine::Image::Type::Sliced);
        image.rectTransform().SetPivot({0.5f, 0.0f});
        image.rectTransform().SetAnchoredPosition({0.0f, -46.5f});
        return &image;
    };
    item.m_off = gauge("Off", {0.62f, 0.64f, 0.78f, 1.0f});
    item.m_on = gauge("On", engine::colors::WHITE);
    item.m_icon = &MakeImage(root.transform(), "Icon", {}, UIItemHelper::OffSize);
    return item;
}

void BuildPrompts(StageHudParts& parts, engine::Transform& group) {
    engine::RectTransform& touch = MakeRect(group, "Touch", {0.0f, -390.0f}, {400.0f, 260.0f});
    MakeImage(touch.transform(), "Guide", {0.0f, 30.0f}, {192.0f, 192.0f}, "touch_guide");
    AddOutline(MakeText(touch.transform(), "Label", {0.0f, -100.0f}, {400.0f, 56.0f}, 44, "TOUCH!"), 2.0f, OUTLINE);
    parts.m_touch = &touch.gameObject();

    engine::Text& back = MakeText(group, "ReturnToPlay", {0.0f, -390.0f}, {600.0f, 64.0f}, 44, "TOUCH TO PLAY");
    AddOutline(back, 2.0f, OUTLINE);
    auto& blink = back.gameObject().AddComponent<UISinCurveAlphaAnim>();
    blink.m_totalTime = 1.2f;
    blink.m_minAlpha = 0.35f;
    parts.m_returnToPlay = &back.gameObject();
}

}  // namespace

void BuildBottom(StageHudParts& parts, engine::Transform& bottom, const StageHudButtons& buttons) {
    // Keeps to the bottom edge: on a taller screen it moves down with it, as the finger's band does.
    engine::RectTransform& group = MakeRect(bottom, "LowerGroup", {}, {0.0f, 1280.0f});
    group.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    group.SetAnchoredPosition({0.0f, 640.0f});
    BuildBattery(parts, group.transform());
    BuildAddTime(parts, group.transform());
    BuildCombo(parts, group.transform());
    parts.m_wideItemHelper = &BuildItem(group.transform(), "WideItem", -284.0f, buttons.onWideItem);
    parts.m_laserItemHelper = &BuildItem(group.transform(), "LaserItem", 284.0f, buttons.onLaserItem);
    BuildPrompts(parts, group.transform());

    // The finger marker, in the canvas's own points; its point is the fingertip of the hand picture.
    engine::RectTransform& point = MakeRect(bottom, "Point", {0.0f, -360.0f}, {0.0f, 0.0f});
    MakeImage(point.transform(), "Hand", {8.0f, -40.0f}, {88.0f, 88.0f});
    point.gameObject().SetActive(false);
    parts.m_point = &point.gameObject();
}

}  // namespace vellomir::stage_hud
