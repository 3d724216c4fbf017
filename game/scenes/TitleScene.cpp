/*
 * Carries the title from loading to the request for the stage. Sign-in begins with loading, the
 * music starts in Setup after the base class's own setup, and End stops it. In between,
 * OnPushStart lets a single press through to SceneManager.
 */
#include "game/scenes/TitleScene.h"

#include "game/app/SceneManager.h"
#include "game/save/SaveDataManager.h"
#include "game/services/GSCManager.h"
#include "game/sound/SoundManager.h"

namespace vellomir {

// Not a coroutine itself: Auth runs as soon as Load is called, before the base routine is
// returned.
engine::Routine TitleScene::Load() {
    GSCManager::I()->Auth();
    return SceneBase::Load();
}

void TitleScene::Setup() {
    SceneBase::Setup();
    SoundManager::I()->PlayBgm(BgmId::Title, SaveDataManager::I()->bgmOnOff() == 1, BGM_VOLUME);
}

void TitleScene::End(std::function<void()> onComplete) {
    SceneBase::End(std::move(onComplete));
    SoundManager::I()->StopBgm();
}

bool TitleScene::OnPushStart() {
    // m_isStarting is not cleared again, so one scene object requests the stage at most once.
    if (!m_isUpdate || m_isStarting) return false;
    m_isStarting = true;
    SceneManager::I()->RequestLoadScene(SceneId::Stage);
    return true;
}

}  // namespace vellomir
