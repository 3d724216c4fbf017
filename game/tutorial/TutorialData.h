#pragma once
// TutorialData: one tutorial of the tables: how it starts, its steps in step order, and how far it got.
// Its progress is kept across openings, so a tutorial opened again continues where it stood.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/base/SceneId.h"
#include "game/tutorial/TutorialCommand.h"
#include "game/tutorial/TutorialTypes.h"

namespace vellomir {

struct TutorialModel;
struct TutorialEventModel;

class TutorialData {
public:
    static constexpr int FREE_FIRST = 100;
    static constexpr int FREE_LAST = 103;

    // The tutorial of a Tutorial row: its scene parsed from SceneName (None when it names no scene,
    // which the table check reports at start).
    explicit TutorialData(const TutorialModel& model);

    // Adds one step: the first Trigger step that gives a type sets how it starts; commands 2 to 7 are
    // appended; anything else is ignored.
    void AddEventModels(const TutorialEventModel& model);
    void SortTutorialCommand();

    bool IsTriggerScene(int userTutorialId, SceneId scene) const;
    bool IsTriggerCustom(int userTutorialId, SceneId scene, const std::string& param) const;
    bool IsTriggerCustomFree(const std::array<int, 4>& freeTutorialIds, SceneId scene, const std::string& param) const;

    // Runs steps from the current one until one has to wait (a talk or a timed wait) or none is left.
    void Run();
    // One step on, then runs.
    void Next();
    bool IsEnd() const { return m_progress >= static_cast<int>(m_tutorialCommands.size()); }
    bool IsTalk() const;
    // The current step; nullptr at the end.
    const TutorialCommandBase* current() const;

    int tutorialId() const { return m_tutorialId; }
    TutorialTriggerType triggerType() const { return m_triggerType; }
    const std::string& triggerParam() const { return m_triggerParam; }
    std::size_t commandCount() const { return m_tutorialCommands.size(); }

private:
    // Does one step; false when it has to wait.
    bool RunCommand(const TutorialCommandBase& command);

    int m_tutorialId = 0;
    TutorialTriggerType m_triggerType = TutorialTriggerType::None;
    SceneId m_triggerScene = SceneId::None;
    std::string m_triggerParam;
    std::vector<std::unique_ptr<TutorialCommandBase>> m_tutorialCommands;
    int m_progress = 0;
};

}  // namespace vellomir
