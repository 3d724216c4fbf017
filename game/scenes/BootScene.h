#pragma once
// BootScene: asks once for consent to send the player's name and score; refusing quits the game.
// Its set-up does not fade in, and leaving it neither fades out nor shows the loading icon.
#include "game/app/SceneBase.h"

namespace vellomir {

class BootScene : public SceneBase {
public:
    static constexpr const char* DIALOG_TITLE = "Vellomir";

    void End(std::function<void()> onComplete) override;

protected:
    void Setup() override;

private:
    static void OnConsentAnswered(bool agreed);
};

}  // namespace vellomir
