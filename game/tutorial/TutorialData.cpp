/*
 * Holds one tutorial as a start condition plus a list of steps, and plays the list with a cursor,
 * m_progress. AddEventModels fills both from event rows and SortTutorialCommand then puts the
 * steps in id order, which must happen before Run. The IsTrigger tests only compare and change
 * nothing. Run hands steps to the UI or to TutorialManager until one has to wait; Next is the way
 * past that step.
 */
#include "game/tutorial/TutorialData.h"

#include <algorithm>

#include "game/data/TutorialEventModel.h"
#include "game/data/TutorialModel.h"
#include "game/save/SaveDataManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialParam.h"
#include "game/tutorial/TutorialUIManager.h"
#include "game/ui_anim/UIMovePos.h"

namespace vellomir {

TutorialData::TutorialData(const TutorialModel& model)
    : m_tutorialId(model.Id), m_triggerScene(ParseSceneId(model.SceneName).value_or(SceneId::None)) {}

void TutorialData::AddEventModels(const TutorialEventModel& model) {
    if (static_cast<TutorialCommandId>(model.Command) != TutorialCommandId::Trigger) {
        if (auto command = MakeTutorialCommand(model)) m_tutorialCommands.push_back(std::move(command));
        return;
    }
    // Once a type is set, later Trigger rows change neither the type nor the name.
    if (m_triggerType != TutorialTriggerType::None) return;
    const std::vector<std::string> pieces = tutorial_param::Split(model.Param);
    // Split returns at least one piece, so pieces[0] exists even for an empty parameter. "2,Shop"
    // gives type 2 and the name "Shop"; a first piece that is not a whole number leaves the
    // tutorial without a trigger from this row.
    const std::optional<int> type = tutorial_param::ParseInt(pieces[0]);
    if (!type) return;
    m_triggerType = static_cast<TutorialTriggerType>(*type);
    if (pieces.size() > 1) m_triggerParam = pieces[1];
}

void TutorialData::SortTutorialCommand() {
    // The stable sort keeps steps with equal ids in the order they were added.
    std::stable_sort(m_tutorialCommands.begin(), m_tutorialCommands.end(),
                     [](const auto& a, const auto& b) { return a->id() < b->id(); });
}

bool TutorialData::IsTriggerScene(int userTutorialId, SceneId scene) const {
    // The saved id is a high-water mark: with 3 saved, tutorials 1 to 3 no longer start and 4 can.
    return userTutorialId < m_tutorialId && m_triggerType == TutorialTriggerType::Scene && scene == m_triggerScene;
}

bool TutorialData::IsTriggerCustom(int userTutorialId, SceneId scene, const std::string& param) const {
    // The name is matched as a substring, which tolerates spaces around it. A trigger "ShopEnd"
    // therefore also answers to "Shop", but "Shop" does not answer to "ShopEnd".
    return userTutorialId < m_tutorialId && m_triggerType == TutorialTriggerType::Custom && scene == m_triggerScene &&
           m_triggerParam.find(param) != std::string::npos;
}

bool TutorialData::IsTriggerCustomFree(const std::array<int, 4>& freeTutorialIds, SceneId scene,
                                       const std::string& param) const {
    // The range tests must stay ahead of the array access: they keep the index within 0 to 3, so
    // id 102 reads slot 2.
    return m_tutorialId >= FREE_FIRST && m_tutorialId <= FREE_LAST && freeTutorialIds[m_tutorialId - FREE_FIRST] == 0 &&
           m_triggerType == TutorialTriggerType::CustomFree && scene == m_triggerScene &&
           m_triggerParam.find(param) != std::string::npos;
}

const TutorialCommandBase* TutorialData::current() const {
    return IsEnd() ? nullptr : m_tutorialCommands[m_progress].get();
}

bool TutorialData::IsTalk() const {
    const TutorialCommandBase* command = current();
    return command && command->commandId() == TutorialCommandId::Talk;
}

void TutorialData::Run() {
    // The cursor moves only after RunCommand returns true. A waiting step thus stays current,
    // which IsTalk relies on, and reopening the tutorial runs that step again.
    while (const TutorialCommandBase* command = current()) {
        if (!RunCommand(*command)) return;
        ++m_progress;
    }
}

void TutorialData::Next() {
    ++m_progress;
    Run();
}

// The casts below rely on each command class passing its own TutorialCommandId to the base
// constructor.
bool TutorialData::RunCommand(const TutorialCommandBase& command) {
    TutorialUIManager& ui = *TutorialUIManager::I();
    switch (command.commandId()) {
        case TutorialCommandId::Talk: {
            // Without save data the talk falls back to index 1, English.
            const int language = SaveDataManager::IsValid() ? SaveDataManager::I()->language() : 1;
            ui.StartTalk(static_cast<const TutorialCommandTalk&>(command).text(language));
            return false;
        }
        case TutorialCommandId::CallFunc:
            TutorialManager::I()->CallScene(static_cast<const TutorialCommandCallFunc&>(command).param());
            return true;
        case TutorialCommandId::Arrow: {
            const auto& arrow = static_cast<const TutorialCommandArrow&>(command);
            ui.ShowArrow(arrow.show(), arrow.pos());
            return true;
        }
        case TutorialCommandId::Wait:
            TutorialManager::I()->Wait(static_cast<const TutorialCommandWait&>(command).time());
            return false;
        case TutorialCommandId::ShowBg:
            ui.ShowBg(static_cast<const TutorialCommandShowBg&>(command).isShow());
            return true;
        case TutorialCommandId::MoveArrow: {
            const auto& arrow = static_cast<const TutorialCommandMoveArrow&>(command);
            ui.ShowMoveArrow(arrow.show(), arrow.startPos(), arrow.move(), arrow.speed(), UIMovePos::Mode::Loop);
            return true;
        }
        default: return true;
    }
}

}  // namespace vellomir
