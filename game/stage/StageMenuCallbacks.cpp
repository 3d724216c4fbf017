// StageManager: what the stage does around the result menu's side menus (shop, dress, settings,
// collection, sharing), handed to the menu manager at set-up.
#include "game/base/TextFormat.h"
#include "game/enemy/StageEnemyManager.h"
#include "game/hud/StageUIManager.h"
#include "game/light/StageLightManager.h"
#include "game/menu/MenuManager.h"
#include "game/menu/StageSNSManager.h"
#include "game/menu/StageShopManager.h"
#include "game/save/SaveDataManager.h"
#include "game/services/BannerAdsManager.h"
#include "game/services/Production.h"
#include "game/stage/StageBgManager.h"
#include "game/stage/StageManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialUIManager.h"

namespace vellomir {

// Each handler that touches the stage holds a Ref to it and tests that Ref first, so a menu event
// arriving once the Ref is empty does nothing. Handlers that only talk to other managers capture
// nothing.
void StageManager::SetupMenuCallbacks() {
    engine::Ref<StageManager> self(this);
    // Wraps a handler without arguments in that Ref test. Handlers that take a flag, or have no
    // member function of their own, are written out as lambdas below.
    auto call = [self](void (StageManager::*handler)()) {
        return [self, handler] {
            if (self) (self.Get()->*handler)();
        };
    };
    MenuManager::Callbacks callbacks;
    callbacks.onPushEnd = call(&StageManager::OnPushEnd);
    callbacks.onPushShop = call(&StageManager::OnMenuShop);
    callbacks.onShopClose = call(&StageManager::OnMenuShopClose);
    callbacks.onShopGold = [] { StageUIManager::I()->ShowGold(true); };
    callbacks.onShopWide = [] { StageUIManager::I()->ShowWideItem(true); };
    callbacks.onShopLaser = [] { StageUIManager::I()->ShowLaserItem(true); };
    callbacks.onPushDress = call(&StageManager::OnMenuDress);
    // The dress number is read from the save data when the callback runs, so a new choice has to
    // be stored there before this is called.
    callbacks.onDressSelect = [] {
        const int dressNo = SaveDataManager::I()->dressNo();
        StageLightManager::I()->SetCookie(dressNo);
        StageLightManager::I()->SetLightAngle(dressNo);
    };
    callbacks.onDressClose = call(&StageManager::OnMenuDressClose);
    callbacks.onPushSetting = call(&StageManager::OnMenuSetting);
    callbacks.onSettingClose = call(&StageManager::OnMenuSettingClose);
    callbacks.onPushCollection = [self] {
        if (!self) return;
        self->m_run.m_phase = PHASE::COLLECTION;
        StageUIManager::I()->ShowResultMenu(false);
        StageUIManager::I()->ShowPresentButton(false);
    };
    callbacks.onPushSNS = [self](bool isSimple) {
        if (self) self->SetupSNS(isSimple);
    };
    callbacks.onSNSLight = [] { StageLightManager::I()->ChangeBgLight(); };
    // A true flag stops the enemies and a false one plays them.
    callbacks.onSNSPlay = [](bool isEnemyPlay) {
        if (isEnemyPlay) StageEnemyManager::I()->StopEnemyAll();
        else StageEnemyManager::I()->PlayEnemyAll();
    };
    callbacks.onSNSChange = [](bool isSimple) {
        StageUIManager::I()->ShowScreenShot(true, isSimple, SaveDataManager::I()->maxCombo());
        StageLightManager::I()->ShowScreenShot(true, isSimple);
    };
    callbacks.onSNSCamera = call(&StageManager::OnMenuSNSCamera);
    callbacks.onSNSClose = call(&StageManager::OnMenuSNSClose);
    MenuManager& menu = *MenuManager::I();
    // This has to come before the move on the next line, after which the local callbacks no longer
    // hold dependable functions.
    menu.SetupDress(callbacks.onDressClose, callbacks.onDressSelect);
    menu.SetupButton(std::move(callbacks));
    // The share screen's handlers are taken from the menu manager's own set, because the local one
    // has been moved from.
    const MenuManager::Callbacks& set = menu.callbacks();
    menu.SetupSNS(set.onSNSClose, set.onSNSLight, set.onSNSPlay, set.onSNSCamera, set.onSNSChange, IsSNSCameraInUse());
}

void StageManager::OnMenuShop() {
    m_run.m_phase = PHASE::SHOP;
    StageUIManager::I()->ShowResultMenu(false);
    StageUIManager::I()->ShowPresentButton(false);
    TutorialManager::I()->TriggerCustom(SceneId::Stage, "Shop", nullptr);
}

void StageManager::OnMenuShopClose() {
    MenuUIManager& menu = *MenuUIManager::I();
    // Asked again on closing, as ShowEndMenu does, instead of reusing an answer from before the
    // shop opened.
    menu.ShowShopUp(StageShopManager::I()->IsDamageUp());
    menu.ShowEndButtons(true);
    m_run.m_phase = PHASE::END;
    StageUIManager::I()->ShowResultMenu(true);
    // The present button comes back only while a present is still waiting; after a payout or a
    // failed movie m_presentGold is 0 and the button stays hidden.
    StageUIManager::I()->ShowPresentButton(m_presentGold > 0);
    if (!TutorialManager::IsTutorialClear(TutorialId::SecondEnd)) TutorialUIManager::I()->ShowArrow(true, {0.0f, -50.0f});
}

// Hides more than the shop or the settings do: the result backdrop and the damage text go as well,
// and OnMenuDressClose has to bring back each of them.
void StageManager::OnMenuDress() {
    m_run.m_phase = PHASE::DRESS;
    StageUIManager& hud = *StageUIManager::I();
    hud.ShowResultMenu(false);
    hud.ShowResultBack(false);
    // An empty camera reference is skipped, and the rest of the dress menu still opens.
    if (engine::Camera* bg = m_run.m_bgCamera.Get()) bg->SetEnabled(true);
    hud.ShowPresentButton(false);
    StageLightManager::I()->ShowDressMenu(true);
    hud.ShowDamageText(false);
}

void StageManager::OnMenuDressClose() {
    MenuUIManager::I()->ShowEndButtons(true);
    m_run.m_phase = PHASE::END;
    StageUIManager& hud = *StageUIManager::I();
    hud.ShowResultMenu(true);
    hud.ShowResultBack(true);
    // OnMenuDress switches on the background camera directly, while closing goes through
    // SetCamerasEnabled, the same call that closes the share screen.
    SetCamerasEnabled(false);
    hud.ShowPresentButton(m_presentGold > 0);
    StageLightManager::I()->ShowDressMenu(false);
    hud.ShowDamageText(true);
}

void StageManager::OnMenuSetting() {
    m_run.m_phase = PHASE::SETTING;
    StageUIManager::I()->ShowResultMenu(false);
    StageUIManager::I()->ShowPresentButton(false);
}

void StageManager::OnMenuSettingClose() {
    MenuUIManager::I()->ShowEndButtons(true);
    m_run.m_phase = PHASE::END;
    StageUIManager::I()->ShowResultMenu(true);
    StageUIManager::I()->ShowPresentButton(m_presentGold > 0);
}

// Unlike the shop, dress and settings handlers, this one leaves the phase as it is, and so does
// OnMenuSNSClose. What is hidden or switched here is undone there, so a change to one usually
// needs its match in the other.
void StageManager::SetupSNS(bool isSimple) {
    StageUIManager& hud = *StageUIManager::I();
    SaveDataManager& save = *SaveDataManager::I();
    hud.ShowResultMenu(false);
    hud.ShowGold(false);
    hud.ShowResultBack(false);
    SetCamerasEnabled(true);
    hud.ShowPresentButton(false);
    hud.ShowScreenShot(true, isSimple, save.maxCombo());
    StageLightManager::I()->ShowScreenShot(true, isSimple);
    MenuUIManager& menu = *MenuUIManager::I();
    menu.SetSNSTime(m_endTime);
    menu.ShowSNSChangeButton(true);
    menu.ShowSNSNoCamera(StageBgManager::I()->CameraCount() == 0);
    // The saved records replace the score and kill count of the run, and OnMenuSNSClose then sets
    // both to 0 instead of restoring them. Whatever needs the run's own score, such as
    // CheckPresent, has to read it before the share screen opens.
    m_score = save.maxScore();
    m_enemyCount = save.maxEnemyCount();
    hud.UpdateScore(m_score, true);
    StageSNSManager::I()->SetMessage(FormatText(Production::SNS_MESSAGE_FORMAT(), {std::to_string(save.maxScore())}));
    // The banner stays away while the share screen is up; OnMenuSNSClose requests a new one.
    BannerAdsManager::I()->CloseBanner();
}

// The share screen's camera button: the next camera's picture behind the stage, after the last one
// the background again. The shutter sounds while a camera is in use.
void StageManager::OnMenuSNSCamera() {
    StageBgManager& bg = *StageBgManager::I();
    // The switch comes first because the calls below read the camera state it leaves behind.
    bg.ChangeWebCam();
    MenuUIManager& menu = *MenuUIManager::I();
    menu.ShowSNSCamera(bg.IsCamera(), bg.IsChange());
    menu.ShowSNSNoCamera(bg.CameraCount() == 0);
    StageSNSManager::I()->SetIsUseCamera(bg.IsUseCamera());
}

// The validity test guards the access, so without a background manager the answer is simply false.
bool StageManager::IsSNSCameraInUse() const { return StageBgManager::IsValid() && StageBgManager::I()->IsUseCamera(); }

void StageManager::OnMenuSNSClose() {
    StageUIManager& hud = *StageUIManager::I();
    hud.ShowResultMenu(true);
    hud.ShowPresentButton(m_presentGold > 0);
    hud.ShowGold(true);
    StageLightManager::I()->ShowScreenShot(false, false);
    hud.ShowResultBack(true);
    SetCamerasEnabled(false);
    m_score = 0;
    m_enemyCount = 0;
    hud.UpdateScore(0, true);
    hud.ShowScreenShot(false, false, 0);
    StageLightManager::I()->ResetBgLight();
    // Together with the share manager's flag below, this ends any camera use begun by
    // OnMenuSNSCamera.
    StageBgManager::I()->SetARMode(false);
    StageSNSManager::I()->SetIsUseCamera(false);
    // Done whether or not the play button had set the enemies moving, so they are left stopped in
    // either case.
    StageEnemyManager::I()->StopEnemyAll();
    BannerAdsManager::I()->RequestBanner();
}

}  // namespace vellomir
