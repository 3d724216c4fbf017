/*
 * Runs the title screen from the scene objects a builder assigned to its fields, treating those
 * references as optional. Start records where the edge elements were built and fits the layout,
 * and Update fits it again when the screen's shape changes. Opening the menu refreshes the shared
 * menu panels from the save data and hands them callbacks, which lead back here to close the menu
 * or switch the dress preview. The main root, the menu and the preview are switched by activating
 * objects, so each handler must leave the three in a consistent state.
 */
#include "game/scenes/TitleManager.h"

#include <chrono>
#include <string>

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "game/app/SceneManager.h"
#include "game/base/TextFormat.h"
#include "game/menu/MenuManager.h"
#include "game/menu/MenuSprite.h"
#include "game/menu/StageDressManager.h"
#include "game/menu/StageSNSManager.h"
#include "game/menu/StageShopManager.h"
#include "game/save/SaveDataManager.h"
#include "game/scenes/TitleScene.h"
#include "game/services/Production.h"
#include "game/sound/SoundManager.h"

namespace vellomir {
namespace {

engine::RectTransform* RectOf(engine::Component* element) {
    return element ? element->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

float BuiltX(engine::Component* element) {
    engine::RectTransform* rect = RectOf(element);
    return rect ? rect->anchoredPosition().x : 0.0f;
}

void PlaceX(engine::Component* element, float x) {
    engine::RectTransform* rect = RectOf(element);
    if (!rect) return;
    glm::vec2 position = rect->anchoredPosition();
    position.x = x;
    rect->SetAnchoredPosition(position);
}

void Show(engine::GameObject* object, bool isShow) {
    if (object) object->SetActive(isShow);
}

// Without a shop manager this answers false, as the validity test comes before the instance is
// used.
bool IsDamageUp() { return StageShopManager::IsValid() && StageShopManager::I()->IsDamageUp(); }

}  // namespace

void TitleManager::Start() {
    if (engine::Text* version = m_version.Get()) version->SetText("Version " + engine::Platform::Version());
    Show(m_menu.Get(), false);
    Show(m_mainRoot.Get(), true);
    // The built positions must be read before FitScreen, which overwrites them; reading later
    // would scale an already scaled x.
    m_settingX = BuiltX(m_setting.Get());
    m_versionX = BuiltX(m_version.Get());
    m_copyRightX = BuiltX(m_copyRight.Get());
    FitScreen();
    SetMenuSprite(m_menuBg.Get(), "white");
    if (SaveDataManager::I()->userTutorialId() == 0) Show(m_Language.Get(), true);
}

void TitleManager::Update() {
    if (m_screenShape.ChangedSinceFitted()) FitScreen();
}

void TitleManager::FitScreen() {
    // A 1080x1920 screen gives 1, leaving the edges as built. A 1080x2400 screen gives 0.8, so an
    // x of 282 becomes 225.6. Scaling starts from the stored x, so repeated resizes don't
    // accumulate.
    const float a = AspectScale(glm::vec2(engine::Input::screenSize()));
    PlaceX(m_setting.Get(), m_settingX * a);
    PlaceX(m_version.Get(), m_versionX * a);
    PlaceX(m_copyRight.Get(), m_copyRightX * a);
    // The width never drops below 720: on a narrower screen the backdrop overhangs the sides
    // instead of shrinking.
    if (engine::GameObject* backdrop = m_3dBg.Get())
        backdrop->transform().SetLocalScale({std::max(a, 1.0f) * 720.0f, 1280.0f, 1.0f});
    if (engine::RawImage* picture = m_background.Get())
        if (const auto* canvas = picture->gameObject().GetComponentInParent<engine::Canvas>()) {
            const glm::vec2 built{720.0f, 1280.0f}, screen = canvas->size();
            // The larger ratio covers both directions without distortion: a 1440x1280 canvas gives
            // ratios 2 and 1, so the picture becomes 1440x2560 and overhangs at top and bottom.
            engine::EnsureRectTransform(picture->gameObject()).SetSize(built * std::max(screen.x / built.x, screen.y / built.y));
        }
    m_screenShape.Fitted();
}

void TitleManager::OnPushTitle() {
    auto* scene = dynamic_cast<TitleScene*>(SceneManager::I()->nowScene());
    // The sound depends on the scene accepting the press, so repeated taps don't replay it.
    if (!scene || !scene->OnPushStart()) return;
    SoundManager::I()->PlaySe(SeId::Title, SaveDataManager::I()->seOnOff() == 1, SoundManager::SHARED_CHANNEL, false, 1.0f);
}

void TitleManager::OnPushMenu() {
    MenuUIManager& panels = *MenuUIManager::I();
    panels.SetGold(SaveDataManager::I()->gold());
    panels.SetDress(SaveDataManager::I()->starNum());
    panels.ShowShopUp(IsDamageUp());
    MenuManager::I()->Init();
    RegisterMenuCallbacks();
    Show(m_menu.Get(), true);
    panels.ShowEndButtons(true);
    Show(m_dress3D.Get(), false);
}

void TitleManager::OnPushBack() {
    Show(m_menu.Get(), false);
    MenuUIManager::I()->ShowEndButtons(false);
}

// Stays true during the dress preview, which hides the menu's backdrop but leaves the menu object
// active.
bool TitleManager::IsMenuShown() const {
    const engine::GameObject* menu = m_menu.Get();
    return menu && menu->activeSelf();
}

void TitleManager::RegisterMenuCallbacks() {
    // The callbacks hold this reference and test it before use, so one that runs after the manager
    // is gone does nothing here.
    engine::Ref<TitleManager> self(this);
    // Calling dress only builds a callback; the second pair of parentheses, as in dress(false,
    // false)(), runs it.
    auto dress = [self](bool isShow, bool isSNS) {
        return [self, isShow, isSNS] {
            if (self) self->ShowDressBg(isShow, isSNS);
        };
    };
    auto endButtons = [] { MenuUIManager::I()->ShowEndButtons(true); };
    MenuManager::Callbacks callbacks;
    callbacks.onPushEnd = [self] {
        if (self) self->OnPushBack();
    };
    callbacks.onShopClose = [endButtons] {
        // Evaluated again on closing, since a purchase in the shop can change the answer.
        MenuUIManager::I()->ShowShopUp(IsDamageUp());
        endButtons();
    };
    callbacks.onShopGold = [] { MenuUIManager::I()->SetGold(SaveDataManager::I()->gold()); };
    callbacks.onPushDress = dress(true, false);
    callbacks.onDressSelect = dress(true, false);
    callbacks.onDressClose = [dress, endButtons] {
        endButtons();
        dress(false, false)();
    };
    callbacks.onSettingClose = endButtons;
    callbacks.onPushSNS = [dress](bool) {
        if (StageSNSManager::IsValid())
            StageSNSManager::I()->SetMessage(
                FormatText(Production::SNS_MESSAGE_FORMAT(), {std::to_string(SaveDataManager::I()->maxScore())}));
        MenuUIManager::I()->SetSNSTime(std::chrono::system_clock::now());
        MenuUIManager::I()->ShowSNSChangeButton(false);
        dress(true, true)();
    };
    callbacks.onSNSClose = dress(false, false);
    MenuManager& menu = *MenuManager::I();
    // These handlers are taken from callbacks before SetupButton receives it by std::move;
    // afterwards its members can't be relied on.
    menu.SetupDress(callbacks.onDressClose, callbacks.onDressSelect);
    // The title's share screen has the records only: no light, enemies or camera to steer.
    menu.SetupSNS(callbacks.onSNSClose, nullptr, nullptr, nullptr, nullptr, false);
    menu.SetupButton(std::move(callbacks));
    menu.SetupCollection([endButtons] {
        MenuUIManager::I()->ShowCollection(false);
        endButtons();
    });
}

// Showing the preview turns off the title and the menu's backdrop, which would otherwise cover it;
// hiding restores both and leaves the light as it was.
void TitleManager::ShowDressBg(bool isShow, bool isSNS) {
    Show(m_mainRoot.Get(), !isShow);
    if (engine::Image* bg = m_menuBg.Get()) bg->gameObject().SetActive(!isShow);
    Show(m_dress3D.Get(), isShow);
    if (!isShow) return;
    // Read on every call, so selecting another dress while the preview is open updates the light's
    // pattern and angle, provided the save already holds the new number.
    const int dressNo = SaveDataManager::I()->dressNo();
    engine::SpotLight* light = m_dressLight.Get();
    if (!light) return;
    light->SetCookie(StageDressManager::LoadPattern(dressNo));
    light->SetSpotAngle(StageDressManager::PreviewAngle(dressNo));
    light->transform().SetLocalPosition(isSNS ? LightSNSPos : LightDressPos);
}

}  // namespace vellomir
