#include "engine/core/GameObject.h"
#include "game/hud/HudParts.h"
#include "game/hud/StageHudBuild.h"

namespace vellomir::stage_hud {

using namespace hud_parts;

namespace {

// The battery sits where the add-time charge lands.
constexpr glm::vec2 BATTERY_POS{StageUIManager::AddTimeEndPos.x, StageUIManager::AddTimeEndPos.y};

void BuildBattery(StageUIManager& hud, engine::Transform& bottom) {
    engine::Image& frame = MakeImage(bottom, "Battery", BATTERY_POS, {176.0f, 72.0f}, "battery_frame");
    auto& battery = frame.gameObject().AddComponent<UIBattery>();
    // The blinker's first child is the bar, made opaque when the warning starts.
    engine::Image& bar = MakeImage(frame.transform(), "Bar", {-70.0f, 0.0f}, {124.0f, 40.0f}, "battery_bar");
    bar.rectTransform().SetPivot({0.0f, 0.5f});
    bar.rectTransform().SetAnchoredPosition({-70.0f, 0.0f});
    auto& barWidth = bar.gameObject().AddComponent<UIBar>();
    barWidth.m_bar = &bar.rectTransform();
    auto& blinker = frame.gameObject().AddComponent<UISinCurveAlphaAnim>();
    blinker.m_totalTime = 0.8f;
    blinker.m_minAlpha = 0.2f;
    blinker.SetEnabled(false);
    hud.m_batteryBarAnim = &blinker;

    engine::Text& percent = MakeText(bottom, "TimeText", BATTERY_POS + glm::vec2(148.0f, 0.0f), {120.0f, 48.0f}, 36,
                                     "100%", engine::colors::WHITE, engine::Text::Alignment::MiddleLeft);
    battery.m_bar = &barWidth;
    battery.m_barImage = &bar;
    battery.m_frameImage = &frame;
    battery.m_text = &percent;
    hud.m_battery = &battery;
    hud.m_timeText = &percent;
}

void BuildCombo(StageUIManager& hud, engine::Transform& bottom) {
    engine::RectTransform& root = MakeRect(bottom, "Combo", glm::vec2(StageUIManager::ComboPos), {200.0f, 110.0f});
    hud.m_comboText = &MakeText(root.transform(), "ComboText", {0.0f, 14.0f}, {200.0f, 72.0f}, 64, "0",
                                StageUIManager::EndBonusComboColor);
    MakeImage(root.transform(), "ComboLabel", {0.0f, -36.0f}, {110.0f, 34.0f}, "combo_label");
    hud.m_comboRoot = &root.gameObject();
}

void BuildTarget(StageUIManager& hud, engine::Transform& bottom) {
    engine::Image& target = MakeImage(bottom, "Target", BATTERY_POS + glm::vec2(262.0f, -4.0f), {84.0f, 84.0f}, "target");
    auto& change = target.gameObject().AddComponent<UIColorChange>();
    change.m_image = &target;
    target.gameObject().AddComponent<ColorAnimRainbow>().m_totalTime = 0.25f;
    hud.m_targetRoot = &target.gameObject();
}

// An item button: its base, the gauges (growing from the bottom) and the icon.
UIItemHelper& BuildItem(engine::Transform& bottom, const char* name, float x) {
    engine::RectTransform& root = MakeRect(bottom, name, {}, {112.0f, 112.0f});
    root.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    root.SetAnchoredPosition({x, 84.0f});
    auto& item = root.gameObject().AddComponent<UIItemHelper>();
    item.m_base = &MakeFillImage(root.transform(), "Base", "item_base");
    item.m_base->SetRaycastTarget(true);
    root.gameObject().AddComponent<engine::Button>();  // the item manager binds its press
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

void BuildPrompts(StageUIManager& hud, engine::Transform& bottom) {
    engine::RectTransform& touch = MakeRect(bottom, "Touch", {0.0f, -390.0f}, {400.0f, 260.0f});
    MakeImage(touch.transform(), "Guide", {0.0f, 30.0f}, {192.0f, 192.0f}, "touch_guide");
    MakeText(touch.transform(), "Label", {0.0f, -100.0f}, {400.0f, 56.0f}, 44, "TOUCH!");
    hud.m_touch = &touch.gameObject();

    engine::Text& back = MakeText(bottom, "ReturnToPlay", {0.0f, -390.0f}, {600.0f, 64.0f}, 44, "TOUCH TO PLAY");
    auto& blink = back.gameObject().AddComponent<UISinCurveAlphaAnim>();
    blink.m_totalTime = 1.2f;
    blink.m_minAlpha = 0.35f;
    hud.m_returnToPlay = &back.gameObject();

    // The finger marker: its point is the fingertip of the hand picture.
    engine::RectTransform& point = MakeRect(bottom, "Point", {0.0f, -360.0f}, {0.0f, 0.0f});
    MakeImage(point.transform(), "Hand", {8.0f, -40.0f}, {88.0f, 88.0f});
    point.gameObject().SetActive(false);
    hud.m_point = &point.gameObject();
}

}  // namespace

void BuildBottom(StageUIManager& hud, engine::Transform& bottom) {
    BuildBattery(hud, bottom);
    BuildCombo(hud, bottom);
    BuildTarget(hud, bottom);
    hud.m_wideItemHelper = &BuildItem(bottom, "WideItem", -284.0f);
    hud.m_laserItemHelper = &BuildItem(bottom, "LaserItem", 284.0f);
    BuildPrompts(hud, bottom);
}

}  // namespace vellomir::stage_hud
