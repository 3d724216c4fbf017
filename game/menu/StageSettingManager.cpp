/*
 * Turns presses on the settings panel into changes of the save record, calls to services and
 * updates of the panel. The two switches are flipped in the record through a reference and the new
 * state is passed to the panel; OnPushClose then asks for the record to be saved. Setup comes
 * first, because it brings the panel in line with the record and supplies the callback that
 * closing depends on.
 */
#include "game/menu/StageSettingManager.h"

#include "game/app/SceneBase.h"
#include "game/app/SceneManager.h"
#include "game/menu/MenuUIManager.h"
#include "game/save/SaveDataManager.h"
#include "game/services/BannerAdsManager.h"
#include "game/services/GSCManager.h"
#include "game/services/WebPages.h"
#include "game/sound/SoundManager.h"

namespace vellomir {
namespace {

// 1 is on; any other stored value is off, and a press turns it on.
bool Toggle(int& flag) {
    flag = flag == 1 ? 0 : 1;
    return flag == 1;
}

}  // namespace

void StageSettingManager::Setup(std::function<void()> onClose) {
    m_onClose = std::move(onClose);
    SaveDataManager& save = *SaveDataManager::I();
    MenuUIManager::I()->UpdateSettingBgm(save.bgmOnOff() == 1);
    MenuUIManager::I()->UpdateSettingSe(save.seOnOff() == 1);
}

void StageSettingManager::OnPushBgm() {
    const bool isOn = Toggle(SaveDataManager::I()->bgmOnOff());
    MenuUIManager::I()->UpdateSettingBgm(isOn);
    // With no scene manager or no current scene the title test is false, and the music gets full
    // volume.
    const SceneBase* scene = SceneManager::IsValid() ? SceneManager::I()->nowScene() : nullptr;
    const bool isTitle = scene && scene->sceneId() == SceneId::Title;
    SoundManager::I()->OnOffBgm(isOn, isTitle ? TITLE_BGM_VOLUME : 1.0f);
}

void StageSettingManager::OnPushSe() {
    // Effects read the saved switch each time they play.
    MenuUIManager::I()->UpdateSettingSe(Toggle(SaveDataManager::I()->seOnOff()));
}

void StageSettingManager::OnPushAchievement() { GSCManager::I()->ShowAchievement(); }

void StageSettingManager::OnPushRanking() { GSCManager::I()->ShowLeaderBoard(); }

void StageSettingManager::OnPushPrivacyPolicy() { WebPages::Open(WebPages::PRIVACY_POLICY); }

void StageSettingManager::OnPushTitle() { MenuUIManager::I()->ShowSettingTitleDialog(true); }

void StageSettingManager::OnPushTitleDialogClose() { MenuUIManager::I()->ShowSettingTitleDialog(false); }

void StageSettingManager::OnPushTitleDialogTitle() {
    // One way back: a second press while the scene fades out would queue a second load.
    if (m_isLeaving) return;
    // Nothing in this class sets the flag back, so one object asks for the title scene at most
    // once.
    m_isLeaving = true;
    if (BannerAdsManager::IsValid()) BannerAdsManager::I()->CloseBanner();
    SceneManager::I()->RequestLoadScene(SceneId::Title);
}

void StageSettingManager::OnPushLanguage() {
    if (engine::GameObject* chooser = m_Language.Get()) chooser->SetActive(true);
}

void StageSettingManager::OnPushClose() {
    if (!m_onClose) return;
    // Saved before the callback runs, so changes the callback makes to the record are not part of
    // this write.
    SaveDataManager::I()->Save(true);
    m_onClose();
}

}  // namespace vellomir
