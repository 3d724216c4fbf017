#pragma once
// TutorialManager: the tutorial runner, on the application object.
// For now only what the application frame calls: no tutorial is built yet, so no trigger opens one
// and Close has nothing to close (the stage scene moves a stage waiting for its first tutorial on).
// IsTutorialClear already reads the save data as the runner will.
#include <functional>
#include <string>

#include "game/base/SceneId.h"
#include "game/base/Singleton.h"
#include "game/tutorial/TutorialId.h"

namespace vellomir {

class TutorialManager : public Singleton<TutorialManager> {
public:
    // Builds the tutorials from the tables (called once by application start, after the save loads).
    void Setup() {}
    // Opens the first unfinished scene tutorial of that scene (called after each scene has set up).
    void TriggerScene(SceneId) {}
    // Opens the first unfinished custom tutorial of the scene whose trigger names param; onClose runs
    // when it closes.
    void TriggerCustom(SceneId, const std::string&, std::function<void()>) {}
    // The same for the free tutorials not yet shown.
    void TriggerCustomFree(SceneId, const std::string&, std::function<void()>) {}
    // Closes the open tutorial, if any.
    void Close() {}
    bool IsOpen() const { return false; }
    // True when the saved userTutorialId has reached the tutorial.
    static bool IsTutorialClear(TutorialId tutorialId);
};

}  // namespace vellomir
