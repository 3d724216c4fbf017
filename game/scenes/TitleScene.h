#pragma once
// TitleScene: signs in to the games service, fades in and plays the title music.
// Until the title menu exists, the title shows the game's name and a start control (OnPushStart).
#include "game/app/SceneBase.h"

namespace vellomir {

class TitleScene : public SceneBase {
public:
    static constexpr float BGM_VOLUME = 0.3f;

    void End(std::function<void()> onComplete) override;
    // The start control: goes to the stage once the title is up; later presses are ignored.
    void OnPushStart();

protected:
    engine::Routine Load() override;
    void Setup() override;

private:
    bool m_isStarting = false;
};

}  // namespace vellomir
