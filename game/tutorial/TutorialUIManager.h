#pragma once
// TutorialUIManager: the tutorial's presentation, on the application object: the talk window (opens
// and closes with its animation; taps count only between the two), the dimmed background, and two
// arrows, a still one and a sliding one. The parts are built with the application object.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/base/Singleton.h"
#include "game/ui_anim/UIMovePos.h"

namespace vellomir {

class TutorialUIManager : public Singleton<TutorialUIManager> {
public:
    // The talk window's animation clip: played forward it opens the window, backward it closes it.
    static constexpr const char* TALK_CLIP = "Talk";
    static constexpr float TALK_TIME = 0.25f;

    // Shows the tutorial layer and the background, with the talk window hidden.
    void Open();
    // Hides the tutorial layer and the talk window; the arrows stay as they are.
    void Close();
    // Shows text ("\n" pairs become line breaks) and opens the window.
    void StartTalk(const std::string& text);
    // Closes the window with the Talk sound; onComplete runs when it has closed.
    void EndTalk(std::function<void()> onComplete);
    // Shows or hides the pointing arrow at pos (virtual-screen units from the centre, y up).
    void ShowArrow(bool isShow, glm::vec2 pos);
    // Shows or hides the sliding arrow: from startPos by move, speed seconds a pass, in the given mode.
    void ShowMoveArrow(bool isShow, glm::vec2 startPos, glm::vec2 move, float speed, UIMovePos::Mode mode);
    void ShowBg(bool isShow);

    bool isWaitStartTalk() const { return m_isWaitStartTalk; }
    bool isWaitEndTalk() const { return m_isWaitEndTalk; }
    bool IsShowArrow() const { return IsShown(m_arrowRoot); }
    bool IsShowMoveArrow() const { return IsShown(m_moveArrowRoot); }
    bool IsTalkShown() const { return IsShown(m_talkWindow); }
    bool IsBgShown() const { return IsShown(m_bg); }
    bool IsOpen() const { return m_root && m_root->enabled(); }
    std::string talkText() const { return m_talkText ? m_talkText->text() : std::string(); }

    // --- Set where the application object is built ---
    engine::Ref<engine::Canvas> m_root;         // the talk window and the background
    engine::Ref<engine::GameObject> m_talkWindow;
    engine::Ref<engine::Text> m_talkText;
    engine::Ref<engine::Canvas> m_arrowCanvas;  // the two arrows
    engine::Ref<engine::GameObject> m_arrowRoot;
    engine::Ref<engine::GameObject> m_moveArrowRoot;  // a child carries its UIMovePos
    engine::Ref<engine::GameObject> m_bg;

protected:
    void Start() override;

private:
    static bool IsShown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
    void UpdateArrowCanvas();
    engine::Routine WaitStartTalk();
    engine::Routine WaitEndTalk(std::function<void()> onComplete);

    bool m_isWaitStartTalk = false;
    bool m_isWaitEndTalk = false;
    engine::Ref<engine::Animation> m_talkAnim;
    engine::RoutineHandle m_talkWait;
};

}  // namespace vellomir
