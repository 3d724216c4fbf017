/*
 * Keeps the tutorials in a map and at most one of them open, through m_nowTutorial. A trigger call
 * looks for the first match in table order and opens it, which runs steps until one waits. From
 * there a tap seen in Update or the end of WaitRoutine calls Next, and Update closes the tutorial
 * once its steps are used up. Closing writes the result to the save data, which the trigger tests
 * read the next time.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/routine/Routine.h"
#include "game/data/GlobalDataManager.h"
#include "game/save/SaveDataManager.h"
#include "game/tutorial/TutorialUIManager.h"

namespace vellomir {
namespace {

// A finger lifted this frame: the tap that moves a talk on.
bool IsTouchEnd() {
    // The count is tested first because touch 0 can only be read while there is a touch. Other
    // fingers are ignored.
    return engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended;
}

}  // namespace

void TutorialManager::Setup() {
    // The pointer refers to an entry of the map, so it is dropped before the map is cleared.
    m_nowTutorial = nullptr;
    m_tutorialDatas.clear();
    m_order.clear();
    const GlobalDataManager* data = GlobalDataManager::I();
    if (!data || data->tutorialModels().empty()) return;
    for (const TutorialModel& model : data->tutorialModels()) {
        // Two rows with one id are refused when the tables load; here the first one stands.
        auto [it, isNew] = m_tutorialDatas.try_emplace(model.Id, model);
        if (!isNew) continue;
        for (const TutorialEventModel& event : data->tutorialEventModels())
            if (event.TutorialId == model.Id) it->second.AddEventModels(event);
        // The event rows were added in table order, which need not be id order.
        it->second.SortTutorialCommand();
        m_order.push_back(model.Id);
    }
}

// Walks m_order rather than the map, so the row order of the Tutorial table decides between
// several matches, not the id. Each id in m_order was put in the map by Setup, so at() finds it.
template <class Test>
TutorialData* TutorialManager::FindFirst(Test test) {
    for (int id : m_order) {
        TutorialData& data = m_tutorialDatas.at(id);
        if (test(data)) return &data;
    }
    return nullptr;
}

void TutorialManager::TriggerScene(SceneId sceneId) {
    const int progress = SaveDataManager::I()->userTutorialId();
    if (TutorialData* data = FindFirst([&](const TutorialData& d) { return d.IsTriggerScene(progress, sceneId); }))
        Open(*data);
}

void TutorialManager::TriggerCustom(SceneId sceneId, const std::string& param, std::function<void()> onClose) {
    const int progress = SaveDataManager::I()->userTutorialId();
    TutorialData* data = FindFirst([&](const TutorialData& d) { return d.IsTriggerCustom(progress, sceneId, param); });
    if (!data) return;
    Open(*data);
    m_onClose = std::move(onClose);
}

void TutorialManager::TriggerCustomFree(SceneId sceneId, const std::string& param, std::function<void()> onClose) {
    const auto& shown = SaveDataManager::I()->freeTutorialIds();
    TutorialData* data =
        FindFirst([&](const TutorialData& d) { return d.IsTriggerCustomFree(shown, sceneId, param); });
    // With no match, onClose is neither kept nor called.
    if (!data) return;
    Open(*data);
    m_onClose = std::move(onClose);
}

void TutorialManager::Open(TutorialData& data) {
    engine::Log::Debug("Open:" + std::to_string(data.tutorialId()));
    // WaitRoutine advances whichever tutorial is open when it wakes, so a wait left from an
    // earlier one would skip a step of this one.
    StopRoutine(m_wait);
    m_nowTutorial = &data;
    TutorialUIManager::I()->Open();
    data.Run();
    // A tutorial with no talk or timed wait left, such as one made only of arrows, is finished as
    // soon as Run returns.
    if (data.IsEnd()) Close();
}

void TutorialManager::Close() {
    if (m_nowTutorial) engine::Log::Debug("Close:" + std::to_string(m_nowTutorial->tutorialId()));
    // Clear needs m_nowTutorial to know which id to save, so it comes before the pointer is reset.
    Clear();
    if (TutorialUIManager* ui = TutorialUIManager::I()) ui->Close();
    StopRoutine(m_wait);
    m_nowTutorial = nullptr;
    if (!m_onClose) return;
    // The callback may open another tutorial with a callback of its own; that one is dropped.
    std::function<void()> onClose = std::move(m_onClose);
    onClose();
    m_onClose = nullptr;
}

void TutorialManager::Clear() {
    if (!SaveDataManager::IsValid() || !m_nowTutorial) return;
    SaveDataManager& save = *SaveDataManager::I();
    const int id = m_nowTutorial->tutorialId();
    // Free tutorials have one flag each, so id 101 sets slot 1. A step id becomes the new mark,
    // which also rules out the scene and custom tutorials with lower ids.
    if (id >= TutorialData::FREE_FIRST)
        save.freeTutorialIds()[id - TutorialData::FREE_FIRST] = 1;
    else
        save.userTutorialId() = id;
    save.TutorialSave();
}

bool TutorialManager::IsTutorialClear(TutorialId tutorialId) {
    // With 7 saved, ShopEnd (6) counts as cleared and Stage10Clear (10) does not.
    return SaveDataManager::I()->userTutorialId() >= static_cast<int>(tutorialId);
}

void TutorialManager::Wait(float time) {
    StopRoutine(m_wait);
    m_wait = StartRoutine(WaitRoutine(time));
}

engine::Routine TutorialManager::WaitRoutine(float time) {
    co_await engine::Seconds{time};
    // The tutorial may have been closed during the wait. Next does not close it after the last
    // step; Update does that.
    if (m_nowTutorial) m_nowTutorial->Next();
}

void TutorialManager::CallScene(const std::string& param) {
    // Without a hook the word is dropped, and the step still counts as done.
    if (m_sceneHook) m_sceneHook(param);
}

void TutorialManager::Update() {
    if (!m_nowTutorial) return;
    const TutorialUIManager& ui = *TutorialUIManager::I();
    // Requiring both wait flags to be off keeps a further tap from calling EndTalk again while
    // isWaitEndTalk() holds.
    if (m_nowTutorial->IsTalk() && !ui.isWaitStartTalk() && !ui.isWaitEndTalk() && IsTouchEnd()) {
        // The callback tests the manager and the open tutorial again, so it does nothing if either
        // is gone by the time EndTalk calls it.
        const engine::Ref<TutorialManager> self(this);
        TutorialUIManager::I()->EndTalk([self] {
            if (self && self->m_nowTutorial) self->m_nowTutorial->Next();
        });
    }
    if (m_nowTutorial && m_nowTutorial->IsEnd()) Close();
}

}  // namespace vellomir
