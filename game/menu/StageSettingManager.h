#pragma once
// StageSettingManager: the settings panel's controller, in the title and the stage alike: music and
// effects switched at once and kept in the save, the achievements, the leaderboard, the privacy
// policy, the language chooser, and the way back to the title behind a question.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/base/Singleton.h"

namespace vellomir {

class StageSettingManager : public Singleton<StageSettingManager> {
public:
    // The music's volume in the title scene (the title plays its music at 0.3).
    static constexpr float TITLE_BGM_VOLUME = 0.3f;

    // Stores onClose and shows the saved music and effect states.
    void Setup(std::function<void()> onClose);

    void OnPushBgm();
    void OnPushSe();
    void OnPushAchievement();
    void OnPushRanking();
    void OnPushPrivacyPolicy();
    // The question before the title: asked, answered yes (the title scene loads), or closed.
    void OnPushTitle();
    void OnPushTitleDialogTitle();
    void OnPushTitleDialogClose();
    void OnPushLanguage();
    // Saves the record (with its online copy) and runs the close callback; nothing without one.
    void OnPushClose();
    void OnPushOnlineSave() {}

    // --- Set in the scene ---
    engine::Ref<engine::GameObject> m_Language;  // this scene's language chooser

private:
    std::function<void()> m_onClose;
    bool m_isLeaving = false;
};

}  // namespace vellomir
