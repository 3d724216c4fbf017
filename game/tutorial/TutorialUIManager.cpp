/*
 * Drives the tutorial's talk window, background and arrows by switching canvases and objects on
 * and off. One animation clip both opens and closes the talk window, and a routine started with it
 * clears the matching wait flag once playback stops. Both directions share one routine handle, so
 * starting either stops the other. The arrows sit on their own canvas, which is enabled only while
 * one of them is shown.
 */
#include "game/tutorial/TutorialUIManager.h"

#include "game/save/SaveDataManager.h"
#include "game/sound/SoundManager.h"

namespace vellomir {
namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool isShow) {
    if (object) object->SetActive(isShow);
}

}  // namespace

void TutorialUIManager::Start() {
    if (m_root) m_root->SetEnabled(false);
    if (m_arrowCanvas) m_arrowCanvas->SetEnabled(false);
    SetShown(m_arrowRoot, false);
    SetShown(m_moveArrowRoot, false);
    SetShown(m_talkWindow, false);
    if (m_talkWindow) m_talkAnim = m_talkWindow->GetComponent<engine::Animation>();
    // The layers fit the screen's height on screens wider than the 9:16 layout, its width on taller
    // ones, and follow a resize.
    for (engine::Canvas* canvas : {m_root.Get(), m_arrowCanvas.Get()})
        if (canvas) canvas->SetScreenMatchMode(engine::Canvas::ScreenMatchMode::Expand);
}

void TutorialUIManager::Open() {
    if (m_root) m_root->SetEnabled(true);
    SetShown(m_talkWindow, false);
    ShowBg(true);
}

void TutorialUIManager::Close() {
    if (m_root) m_root->SetEnabled(false);
    SetShown(m_talkWindow, false);
    // A stopped routine no longer reaches the lines that clear its flag, so both flags are reset
    // here; a pending onComplete is dropped with it.
    StopRoutine(m_talkWait);
    m_isWaitStartTalk = false;
    m_isWaitEndTalk = false;
}

void TutorialUIManager::StartTalk(const std::string& text) {
    SetShown(m_talkWindow, true);
    if (m_talkText) m_talkText->SetText(text);  // the command has turned "\n" pairs into breaks
    if (engine::Animation* anim = m_talkAnim.Get()) {
        anim->SetSpeed(1.0f);
        anim->Play(TALK_CLIP);
    }
    m_isWaitStartTalk = true;
    StopRoutine(m_talkWait);
    m_talkWait = StartRoutine(WaitStartTalk());
}

void TutorialUIManager::EndTalk(std::function<void()> onComplete) {
    if (engine::Animation* anim = m_talkAnim.Get()) {
        anim->Play(TALK_CLIP);
        anim->SetSpeed(-1.0f);
        // Backward playback has to begin at the clip's end; from time 0 there would be nothing
        // left to play.
        anim->SetTime(anim->Length(TALK_CLIP));
    }
    if (SoundManager* sound = SoundManager::I()) {
        // Without save data the sound counts as switched on.
        const bool isOn = !SaveDataManager::IsValid() || SaveDataManager::I()->seOnOff() == 1;
        sound->PlaySe(SeId::Talk, isOn, -1, false, 1.0f);
    }
    m_isWaitEndTalk = true;
    StopRoutine(m_talkWait);
    m_talkWait = StartRoutine(WaitEndTalk(std::move(onComplete)));
}

engine::Routine TutorialUIManager::WaitStartTalk() {
    do co_await engine::NextFrame{};
    while (m_talkAnim && m_talkAnim->isPlaying());
    m_isWaitStartTalk = false;
}

engine::Routine TutorialUIManager::WaitEndTalk(std::function<void()> onComplete) {
    // Waits at least one frame, even when there is no animation to wait for.
    do co_await engine::NextFrame{};
    while (m_talkAnim && m_talkAnim->isPlaying());
    m_isWaitEndTalk = false;
    // The window is hidden before the callback runs, so a talk started by onComplete is not hidden
    // again.
    SetShown(m_talkWindow, false);
    if (onComplete) onComplete();
}

void TutorialUIManager::ShowArrow(bool isShow, glm::vec2 pos) {
    SetShown(m_arrowRoot, isShow);
    if (m_arrowRoot) m_arrowRoot->transform().SetLocalPosition({pos, 0.0f});
    // Runs after the arrow's active state has changed, because the canvas state is worked out from
    // it.
    UpdateArrowCanvas();
}

void TutorialUIManager::ShowMoveArrow(bool isShow, glm::vec2 startPos, glm::vec2 move, float speed,
                                      UIMovePos::Mode mode) {
    SetShown(m_moveArrowRoot, isShow);
    if (engine::GameObject* root = m_moveArrowRoot.Get()) {
        if (UIMovePos* mover = root->GetComponentInChildren<UIMovePos>()) {
            mover->transform().SetLocalPosition({startPos, 0.0f});
            mover->SetParam(move, speed, mode);
            mover->SetPosition();
        }
    }
    UpdateArrowCanvas();
}

void TutorialUIManager::ShowBg(bool isShow) { SetShown(m_bg, isShow); }

void TutorialUIManager::UpdateArrowCanvas() {
    if (m_arrowCanvas) m_arrowCanvas->SetEnabled(IsShowArrow() || IsShowMoveArrow());
}

}  // namespace vellomir
