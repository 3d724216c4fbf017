/*
 * Puts the pictures on the settings panel in Start and afterwards only displays what it is told: a
 * button's state text and the title question. The dialog's own active flag is the sole record of
 * whether it is open.
 */
#include "game/menu/UISettingHelper.h"

#include "game/menu/MenuSprite.h"

namespace vellomir {
namespace {

engine::Image* ImageOf(engine::Component* component) {
    return component ? component->gameObject().GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void UISettingHelper::Start() {
    SetMenuSprite(gameObject().GetComponent<engine::Image>(), "gf_pu");
    for (const ShopButton& button : m_settingButtons) SetMenuSprite(ImageOf(button.Button.Get()), "gf_pu");
    SetMenuSprite(ImageOf(m_closeButton.Get()), "gf_pu");
    SetMenuSprite(m_closeImage.Get(), "close_pu");
}

void UISettingHelper::UpdateButtonText(ButtonType type, bool isOn) {
    // The type is used as an index unchecked, so Num must not be passed; a button without a state
    // text is skipped.
    if (engine::Text* text = m_settingButtons[static_cast<int>(type)].OnOff.Get()) text->SetText(isOn ? "ON" : "OFF");
}

void UISettingHelper::ShowTitleDialog(bool isEnable) {
    if (engine::GameObject* dialog = m_titleRoot.Get()) dialog->SetActive(isEnable);
}

bool UISettingHelper::IsTitleDialogShown() const {
    const engine::GameObject* dialog = m_titleRoot.Get();
    // A dialog that is not set counts as not shown.
    return dialog && dialog->activeSelf();
}

}  // namespace vellomir
