/*
 * Shows the share screen by switching groups and icons on and off and by filling in the records,
 * the date and the picture taken. The current mode is the one piece of view state kept: ChangeMode
 * flips it, and ShowMainRoot reads it again when the controls return after being hidden. The
 * date's height is derived from the value stored in Start each time the screen's shape changes.
 */
#include "game/menu/UISNSHelper.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/MenuSprite.h"

namespace vellomir {
namespace {

void SetButtonSprite(engine::Button* button, const char* name) {
    if (button) SetMenuSprite(button->gameObject().GetComponent<engine::Image>(), name);
}

void Show(engine::GameObject* object, bool isShow) {
    if (object) object->SetActive(isShow);
}

// Chosen when a component's Ref is passed, and switches the whole object it sits on; group roots
// go in through Get() and use the pointer overload above.
template <class T>
void Show(const engine::Ref<T>& part, bool isShow) {
    if (T* found = part.Get()) found->gameObject().SetActive(isShow);
}

void SetNumber(const engine::Ref<engine::Text>& text, int value) {
    if (engine::Text* found = text.Get()) found->SetText(std::to_string(value));
}

}  // namespace

void UISNSHelper::Start() {
    // Must be read before FitScreen moves the text: each fit multiplies this stored height, so
    // repeated resizes don't add up.
    if (engine::Text* time = m_screenTimeText.Get()) m_timeY = time->transform().localPosition().y;
    FitScreen();
    for (engine::Button* button : {m_backButton.Get(), m_changeButton.Get(), m_shareButton.Get(), m_pictureBackButton.Get(),
                                   m_pictureChangeButton.Get()})
        SetButtonSprite(button, "gf_we");
    SetMenuSprite(m_backImage.Get(), "close_we");
    SetMenuSprite(m_shareImage.Get(), "share");
}

void UISNSHelper::Update() {
    if (m_screenShape.ChangedSinceFitted()) FitScreen();
}

void UISNSHelper::FitScreen() {
    m_screenShape.Fitted();
    engine::Text* time = m_screenTimeText.Get();
    if (!time) return;
    // Taller screens than 16:9 push the date up with the top of the screen.
    const glm::vec2 screen(engine::Input::screenSize());
    // A 1080x2400 screen gives 0.5625 / 0.45 = 1.25, so a date built at 400 goes to 500. Screens
    // of 9:16 or wider stay at 1, and the floor of 1 on the height avoids dividing by zero.
    const float ratio = std::max((720.0f / 1280.0f) / (screen.x / std::max(screen.y, 1.0f)), 1.0f);
    glm::vec3 at = time->transform().localPosition();
    at.y = m_timeY * ratio;
    time->transform().SetLocalPosition(at);
}

void UISNSHelper::SetTime(std::chrono::system_clock::time_point endTime) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(endTime);
    std::tm local{};
    localtime_r(&seconds, &local);
    SetTime(local);
}

void UISNSHelper::SetTime(const std::tm& local) {
    char text[32];
    // tm_year counts from 1900 and tm_mon from 0, so 119 and 2 print as 2019/03.
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec);
    if (engine::Text* time = m_screenTimeText.Get()) time->SetText(text);
}

void UISNSHelper::SetupSimple(int enemy, int combo, int bonus, int score, int damage, int laser, int wide) {
    SetNumber(m_enemy, enemy);
    SetNumber(m_combo, combo);
    SetNumber(m_bonus, bonus);
    SetNumber(m_score, score);
    SetNumber(m_damage, damage);
    SetNumber(m_laser, laser);
    SetNumber(m_wide, wide);
}

void UISNSHelper::ChangeMode() {
    m_mode = m_mode == Mode::Simple ? Mode::Picture : Mode::Simple;
    ShowMode();
}

void UISNSHelper::ShowMode() {
    Show(m_simpleRoot.Get(), m_mode == Mode::Simple);
    Show(m_pictureRoot.Get(), m_mode == Mode::Picture);
}

void UISNSHelper::SetPlayAndStop(bool isPlay) {
    Show(m_play, isPlay);
    Show(m_stop, !isPlay);
}

// Exactly one of the three icons shows: without a camera it is the stop icon, whatever isChange
// says.
void UISNSHelper::SetCamra(bool isCamera, bool isChange) {
    Show(m_camera, isCamera && !isChange);
    Show(m_cameraChange, isCamera && isChange);
    Show(m_cameraStop, !isCamera);
}

void UISNSHelper::ShowNoCamera(bool isShow) { Show(m_noCamera, isShow); }

void UISNSHelper::ShowMainRoot(bool isShow) {
    if (isShow) {
        ShowMode();
        Show(m_simpleScoreRoot.Get(), true);
        Show(m_simpleButtonRoot.Get(), true);
        return;
    }
    // Neither m_mode nor m_simpleRoot changes here, so a later call with true returns to the mode
    // that was showing.
    Show(m_simpleScoreRoot.Get(), true);
    Show(m_simpleButtonRoot.Get(), false);
    Show(m_pictureRoot.Get(), false);
}

// With a null or empty texture the frame keeps its last size, but the picture's texture is still
// replaced.
void UISNSHelper::ShowConfirm(bool isShow, std::shared_ptr<engine::Texture> tex) {
    Show(m_confirmRoot.Get(), isShow);
    Show(m_screenTimeText, !isShow);
    engine::RawImage* picture = m_picture.Get();
    if (!picture) return;
    // The picture keeps its shape: its frame (the parent, a border around it) takes the picture's
    // size scaled into CONFIRM_PICTURE_SIZE.
    engine::Transform* frame = picture->transform().parent();
    auto* frameRect = frame ? frame->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    auto* pictureRect = picture->gameObject().GetComponent<engine::RectTransform>();
    if (tex && tex->width() > 0 && tex->height() > 0 && frameRect && pictureRect) {
        // The smaller ratio fits both sides: 1080x2400 gives min(0.426, 0.333), so the picture is
        // shown at 360x800.
        const float scale = std::min(CONFIRM_PICTURE_SIZE.x / static_cast<float>(tex->width()),
                                     CONFIRM_PICTURE_SIZE.y / static_cast<float>(tex->height()));
        // For a picture stretched over its frame, sizeDelta is negative by the border's total
        // width: -20 means the frame must be 20 larger than the picture.
        const glm::vec2 border = -pictureRect->sizeDelta();
        frameRect->SetSize(glm::vec2(tex->size()) * scale + border);
    }
    // Comes last because the move empties tex, whose size is read above.
    picture->SetTexture(std::move(tex));
}

void UISNSHelper::ShowChangeButton(bool isShow) {
    Show(m_changeButton, isShow);
    Show(m_pictureChangeButton, isShow);
    if (engine::Button* back = m_backButton.Get()) back->transform().SetLocalPosition(isShow ? BackButtonStage : BackButtonTitle);
}

}  // namespace vellomir
