#pragma once
// LoadingScene: every change of scene passes through it. Its set-up hides the tutorial's arrows,
// closes any tutorial, releases the resources nothing holds and loads the requested scene. It does
// not fade in: the screen stays dark, the icon turning, until the next scene fades in.
#include "game/app/SceneBase.h"

namespace vellomir {

class LoadingScene : public SceneBase {
public:
    // Does nothing and never calls onComplete: a request made while loading is lost.
    void End(std::function<void()> onComplete) override;
    void CallTutorial(const std::string& param) override;

protected:
    void Setup() override;
};

}  // namespace vellomir
