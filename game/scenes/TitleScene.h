#pragma once
// TitleScene: signs in to the games service, fades in and plays the title music. The screen itself
// is TitleManager's.
#include "game/app/SceneBase.h"
#include "game/menu/StageSettingManager.h"

namespace vellomir {

class TitleScene : public SceneBase {
public:
    static constexpr float BGM_VOLUME = StageSettingManager::TITLE_BGM_VOLUME;

    void End(std::function<void()> onComplete) override;
    // Goes to the stage once the title is up; false (nothing done) before then and for later presses.
    bool OnPushStart();

protected:
    engine::Routine Load() override;
    void Setup() override;

private:
    bool m_isStarting = false;
};

}  // namespace vellomir
