#pragma once
// StageScene: all play happens here. An interrupted first tutorial restarts from its beginning;
// the stage controller loads and sets the stage up and does its own fade-in.
#include "game/app/SceneBase.h"

namespace vellomir {

class StageScene : public SceneBase {
public:
    // The stage's tutorial words (not yet understood: logged for now).
    void CallTutorial(const std::string& param) override;

protected:
    void Initialize() override;
    engine::Routine Load() override;
    void Setup() override;
    void TriggerTutorial() override;
};

}  // namespace vellomir
