/*
 * Turns the share screen's buttons into scene callbacks, view changes and posts. A share hides the
 * screen's main part, asks SNSCoopManager for a screenshot, keeps the picture in m_tex and posts
 * it with the message, either at once or after confirmation. OnShared then brings the screen back.
 * The view is looked up for each use and may be absent.
 */
#include "game/menu/StageSNSManager.h"

#include "engine/core/Log.h"
#include "game/menu/MenuUIManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/SNSCoopManager.h"
#include "game/sound/ShutterSENative.h"

namespace vellomir {
namespace {

UISNSHelper* View() { return MenuUIManager::IsValid() ? MenuUIManager::I()->m_snsHelper.Get() : nullptr; }

void Run(const std::function<void()>& callback) {
    if (callback) callback();
}

}  // namespace

void StageSNSManager::Setup(Callback onPushBack, Callback onPushLight, FlagCallback onPushPlay, Callback onPushCamera,
                            FlagCallback onPushChange, bool isUseCamera) {
    m_onPushBack = std::move(onPushBack);
    m_onPushLight = std::move(onPushLight);
    m_onPushPlay = std::move(onPushPlay);
    m_onPushCamera = std::move(onPushCamera);
    m_onPushChange = std::move(onPushChange);
    m_isUseCamera = isUseCamera;
}

void StageSNSManager::SetMessage(std::string message) {
    m_message = std::move(message);
    m_isEnemyPlay = false;
    if (UISNSHelper* view = View()) {
        view->SetPlayAndStop(true);
        view->SetCamra(true, false);
    }
}

void StageSNSManager::OnPushPlay() {
    // The callback gets the state from before the press: the first press after SetMessage passes
    // false, and only then does the flag turn true.
    if (m_onPushPlay) m_onPushPlay(m_isEnemyPlay);
    m_isEnemyPlay = !m_isEnemyPlay;
    if (UISNSHelper* view = View()) view->SetPlayAndStop(!m_isEnemyPlay);
}

void StageSNSManager::OnPushCamera() { Run(m_onPushCamera); }

void StageSNSManager::OnPushLight() { Run(m_onPushLight); }

void StageSNSManager::OnPushBack() {
    MenuUIManager& menu = *MenuUIManager::I();
    // The menu is put back first, so the scene's callback runs last and can still change what is
    // shown.
    menu.ShowEndButtons(true);
    menu.ShowPanel(MenuUIManager::Panel::Share, false);
    Run(m_onPushBack);
}

void StageSNSManager::OnPushChange() {
    // Switched before the callback, which therefore gets the new mode, unlike the one in
    // OnPushPlay.
    m_isSimpleMode = !m_isSimpleMode;
    MenuUIManager::I()->ChangeSNSMode();
    if (m_onPushChange) m_onPushChange(m_isSimpleMode);
}

void StageSNSManager::OnPushShare() {
    if (m_isUseCamera) ShutterSENative::Play();
    m_tex.reset();
    // Must come before the screenshot request, or the buttons would be in the picture.
    if (UISNSHelper* view = View()) view->ShowMainRoot(false);
    // The picture arrives through a callback, by which time this object may be gone; the Ref lets
    // the callback notice.
    engine::Ref<StageSNSManager> self(this);
    SNSCoopManager::I()->ScreenShot([self](std::shared_ptr<engine::Texture> picture) {
        if (!self) return;
        UISNSHelper* view = View();
        if (!picture) {
            if (view) view->ShowMainRoot(true);  // nothing to confirm: the screen comes back as it was
            return;
        }
        self->m_tex = std::move(picture);
        // Uses m_tex because picture was moved from on the line before.
        if (view) view->ShowConfirm(true, self->m_tex);
    });
}

void StageSNSManager::OnPushShareOK() { Share(); }

void StageSNSManager::OnPushShareBack() {
    if (UISNSHelper* view = View()) {
        view->ShowConfirm(false, nullptr);
        view->ShowMainRoot(true);
    }
}

void StageSNSManager::OnPushShareSimple() {
    m_tex.reset();
    if (UISNSHelper* view = View()) view->ShowMainRoot(false);
    engine::Ref<StageSNSManager> self(this);
    SNSCoopManager::I()->ScreenShot([self](std::shared_ptr<engine::Texture> picture) {
        if (!self) return;
        self->m_tex = std::move(picture);
        self->Share();
    });
}

// Both modes end here. The first callback brings the screen back through OnShared; the second only
// logs.
void StageSNSManager::Share() {
    engine::Ref<StageSNSManager> self(this);
    SNSCoopManager::I()->Posting(
        SNSCoopManager::SNSApp::Chooser, m_message, m_tex,
        [self] {
            if (self) self->OnShared();
        },
        [] { engine::Log::Debug("Share: done"); });
}

void StageSNSManager::OnShared() {
    if (AnalyticsManager::IsValid()) AnalyticsManager::I()->EntryCustomEventSNS();
    if (UISNSHelper* view = View()) {
        // The simple mode never opened the confirmation, but hiding it here lets both modes share
        // this path.
        view->ShowConfirm(false, nullptr);
        view->ShowMainRoot(true);
    }
}

}  // namespace vellomir
