/*
 * Drives the row of eight buttons under the result through one shared index: the button list, the
 * picture list, the sprite names and every state table use the same order. The public calls each
 * pass a table of on, off or keep to SetStates, which hands each changed entry to SetEndButton.
 * Start only dresses the row with sprites and doesn't touch the states.
 */
#include "game/menu/UIEndButtonHelper.h"

#include "game/base/PGColor.h"
#include <string>

#include "game/menu/MenuSprite.h"
#include "game/save/SaveDataManager.h"
#include "game/tutorial/TutorialManager.h"

namespace vellomir {
namespace {

// Index 0 belongs to the mission fields although its sprite is "ranking"; moving an entry here
// means moving it in Buttons, Images and each state table too.
constexpr std::array<const char*, 8> PICTURES{"ranking", "retry", "shop", "setting", "share", "review", "collection", "dress"};
constexpr int ON = 1, OFF = 0, KEEP = -1;

}  // namespace

std::array<engine::Button*, 8> UIEndButtonHelper::Buttons() const {
    return {m_missionButton.Get(), m_retryButton.Get(),  m_shopButton.Get(),       m_settingButton.Get(),
            m_shareButton.Get(),   m_reviewButton.Get(), m_collectionButton.Get(), m_dressButton.Get()};
}

std::array<engine::Image*, 8> UIEndButtonHelper::Images() const {
    return {m_missionImage.Get(), m_retryImage.Get(),  m_shopImage.Get(),       m_settingImage.Get(),
            m_shareImage.Get(),   m_reviewImage.Get(), m_collectionImage.Get(), m_dressImage.Get()};
}

void UIEndButtonHelper::Start() {
    const std::array<engine::Button*, 8> buttons = Buttons();
    const std::array<engine::Image*, 8> images = Images();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]) SetMenuSprite(buttons[i]->gameObject().GetComponent<engine::Image>(), "gf_we");
        SetMenuSprite(images[i], PICTURES[i]);
    }
    SetMenuSprite(m_shopUp.Get(), "shop_up");
}

void UIEndButtonHelper::SetEndButton(engine::Button* button, bool isEnable) {
    if (!button) return;
    button->SetEnabled(isEnable);
    // The colour is overwritten on each image found, so a tint set elsewhere is lost on the next
    // call.
    for (engine::Image* image : button->gameObject().GetComponentsInChildren<engine::Image>(true))
        image->SetColor(isEnable ? engine::colors::WHITE : PGColor::ButtonDisableColor);
}

void UIEndButtonHelper::SetStates(const std::array<int, 8>& states) {
    const std::array<engine::Button*, 8> buttons = Buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (states[i] != KEEP) SetEndButton(buttons[i], states[i] == ON);
}

void UIEndButtonHelper::Setup() {
    const int side = TutorialManager::IsTutorialClear(TutorialId::SecondEnd) ? ON : OFF;
    // Retry and shop keep whatever an earlier call gave them; the lesson decides only the other
    // six.
    SetStates({side, KEEP, KEEP, side, side, side, side, side});
    // Without valid save data the badge keeps its previous text.
    if (SaveDataManager::IsValid()) SetStarNum(SaveDataManager::I()->starNum());
}

void UIEndButtonHelper::SetStarNum(int star) {
    if (engine::Text* text = m_starNum.Get()) text->SetText(std::to_string(star));
}

void UIEndButtonHelper::SetRetStage() { SetStates({OFF, ON, OFF, OFF, OFF, OFF, OFF, OFF}); }

void UIEndButtonHelper::OneGameEndStart() { SetStates({OFF, OFF, KEEP, OFF, OFF, OFF, OFF, OFF}); }

void UIEndButtonHelper::SetSecondEnd() { SetStates({ON, ON, ON, ON, ON, ON, ON, ON}); }

void UIEndButtonHelper::ShowShopUp(bool isEnable) {
    if (engine::Image* badge = m_shopUp.Get()) badge->gameObject().SetActive(isEnable);
}

}  // namespace vellomir
