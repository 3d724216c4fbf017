#pragma once
// StageScene: all play happens here. An interrupted first tutorial restarts from its beginning;
// the stage controller loads and sets the stage up and does its own fade-in. The tutorials steer
// play by the words of CallTutorial.
#include "game/app/SceneBase.h"

namespace vellomir {

class StageScene : public SceneBase {
public:
    // The first word of the stage's vocabulary that occurs in param acts; any other text does nothing.
    void CallTutorial(const std::string& param) override;

protected:
    void Initialize() override;
    engine::Routine Load() override;
    void Setup() override;
};

}  // namespace vellomir
