#pragma once
// TutorialManager: the tutorial runner, on the application object.
// For now only what the application frame calls: no tutorial is built yet, so no trigger opens one
// and Close has nothing to close. IsTutorialClear already reads the save data as the runner will.
#include "game/app/SceneId.h"
#include "game/app/Singleton.h"
#include "game/tutorial/TutorialId.h"

namespace vellomir {

class TutorialManager : public Singleton<TutorialManager> {
public:
    // Builds the tutorials from the tables (called once by application start, after the save loads).
    void Setup() {}
    // Opens the first unfinished scene tutorial of that scene (called after each scene has set up).
    void TriggerScene(SceneId) {}
    // Closes the open tutorial, if any.
    void Close() {}
    bool IsOpen() const { return false; }
    // True when the saved userTutorialId has reached the tutorial.
    static bool IsTutorialClear(TutorialId tutorialId);
};

}  // namespace vellomir
