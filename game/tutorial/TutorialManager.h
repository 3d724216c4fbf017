#pragma once
// TutorialManager: the tutorial runner, on the application object. It builds every tutorial of the
// tables once the save is loaded, opens one when the game asks by scene or by name, runs its steps
// (a talk waits for a tap, a wait for its time) and marks it finished in the save when it closes.
// Step tutorials (1 to 99) are passed in id order; free ones (100 to 103) each once.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/base/SceneId.h"
#include "game/base/Singleton.h"
#include "game/tutorial/TutorialData.h"
#include "game/tutorial/TutorialId.h"

namespace vellomir {

class TutorialManager : public Singleton<TutorialManager> {
public:
    // Builds the tutorials from the tables (called once by application start, after the save loads).
    void Setup();
    // Opens the first unfinished scene tutorial of that scene (called after each scene has set up).
    void TriggerScene(SceneId sceneId);
    // Opens the first unfinished custom tutorial of the scene whose trigger names param; onClose runs
    // when it closes.
    void TriggerCustom(SceneId sceneId, const std::string& param, std::function<void()> onClose);
    // The same for the free tutorials not yet shown.
    void TriggerCustomFree(SceneId sceneId, const std::string& param, std::function<void()> onClose);
    void Open(TutorialData& data);
    // Closes the open tutorial (marking it finished), hides the presentation and calls a pending
    // close callback, even with no tutorial open.
    void Close();
    // Marks the open tutorial finished in the save data and saves.
    void Clear();
    bool IsOpen() const { return m_nowTutorial != nullptr; }
    // The open tutorial; nullptr when none is.
    const TutorialData* nowTutorial() const { return m_nowTutorial; }
    // True when the saved userTutorialId has reached the tutorial.
    static bool IsTutorialClear(TutorialId tutorialId);
    // Advances the open tutorial after time seconds.
    void Wait(float time);

    // The current scene's tutorial hook; the scene controller sets it when it has set up.
    void SetSceneHook(std::function<void(const std::string&)> hook) { m_sceneHook = std::move(hook); }
    void CallScene(const std::string& param);

    // Every tutorial, in the order of the Tutorial table.
    const std::vector<int>& order() const { return m_order; }

protected:
    void Update() override;

private:
    template <class Test>
    TutorialData* FindFirst(Test test);
    engine::Routine WaitRoutine(float time);

    TutorialData* m_nowTutorial = nullptr;  // an entry of m_tutorialDatas, which never changes after Setup
    std::map<int, TutorialData> m_tutorialDatas;
    std::vector<int> m_order;
    std::function<void()> m_onClose;
    std::function<void(const std::string&)> m_sceneHook;
    engine::RoutineHandle m_wait;
};

}  // namespace vellomir
