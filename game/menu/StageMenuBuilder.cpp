// The menu canvas of the stage and the title: the end-button row, the shop, dress, share,
// collection and settings panels, and the language chooser over everything.
#include "game/menu/StageMenuBuilder.h"

#include <algorithm>

#include "game/base/UiScale.h"
#include "game/menu/CollectionPanelBuilder.h"
#include "game/menu/DressPanelBuilder.h"
#include "game/menu/MenuManager.h"
#include "game/menu/SettingPanelBuilder.h"
#include "game/menu/SharePanelBuilder.h"
#include "game/menu/ShopPanelBuilder.h"
#include "game/menu/StageCollectionManager.h"
#include "game/menu/StageSettingManager.h"
#include "game/menu/UIMissionHelper.h"
#include "game/ui_kit/UiPiece.h"
#include "game/ui_kit/Widgets.h"

namespace vellomir {
namespace {

const engine::Color BADGE_GOLD{1.0f, 0.78f, 0.16f, 1.0f};
const engine::Color BADGE_INK{0.1f, 0.07f, 0.19f, 0.9f};

// Turns a MenuManager method into a plain function, the type BuildEndButton takes. The method is a
// template argument, so nothing has to be captured, and the manager is looked up at each press;
// without one the press does nothing.
template <void (MenuManager::*Handler)()>
void Press() {
    if (MenuManager::IsValid()) (MenuManager::I()->*Handler)();
}

// One end button with its picture, filling the helper's fields (the pictures come from
// UIEndButtonHelper on its first frame).
engine::Button& BuildEndButton(engine::Transform& row, const char* name, glm::vec2 position, glm::vec2 size, void (*onPush)(),
                               engine::Ref<engine::Button>& button, engine::Ref<engine::Image>& picture) {
    engine::Button& made = ui::Piece(row, name).At(position).Size(size).ClickSound().Button(onPush);
    // button and picture are the helper's own fields, passed by reference, so they are set as soon
    // as this returns.
    button = &made;
    // The shorter side decides, which keeps the picture square and inside the button: 250 by 110
    // and 120 by 110 both give 85.8.
    const float side = std::min(size.x, size.y) * 0.78f;
    picture = &ui::Piece(made.transform(), "Picture").Size({side, side}).Image();
    return made;
}

UIEndButtonHelper& BuildEndButtons(engine::Transform& root) {
    engine::RectTransform& panel = ui::Piece(root, "EndButtons").Size({720.0f, 1280.0f}).Rect();
    auto& row = panel.gameObject().AddComponent<UIEndButtonHelper>();
    panel.gameObject().AddComponent<UIMissionHelper>();
    engine::Transform& at = panel.transform();
    // Retry, the way back to play, is the large one in the middle; the shop and the dresses beside it.
    constexpr float TOP = -395.0f, BOTTOM = -510.0f;
    constexpr glm::vec2 SIDE{120.0f, 110.0f}, SMALL{100.0f, 96.0f};
    BuildEndButton(at, "ShopButton", {-220.0f, TOP}, SIDE, Press<&MenuManager::OnPushShop>, row.m_shopButton, row.m_shopImage);
    engine::Button& retry = BuildEndButton(at, "EndButton", {0.0f, TOP}, {250.0f, 110.0f}, Press<&MenuManager::OnPushEnd>,
                                           row.m_retryButton, row.m_retryImage);
    retry.AnswerCommand(engine::Command::Submit);
    ApplyUiScale(retry.transform());
    BuildEndButton(at, "DressButton", {220.0f, TOP}, SIDE, Press<&MenuManager::OnPushDress>, row.m_dressButton, row.m_dressImage);
    BuildEndButton(at, "RankingButton", {-240.0f, BOTTOM}, SMALL, Press<&MenuManager::OnPushRanking>, row.m_missionButton,
                   row.m_missionImage);
    BuildEndButton(at, "SettingButton", {-120.0f, BOTTOM}, SMALL, Press<&MenuManager::OnPushSetting>, row.m_settingButton,
                   row.m_settingImage);
    BuildEndButton(at, "ShareButton", {0.0f, BOTTOM}, SMALL, Press<&MenuManager::OnPushShare>, row.m_shareButton, row.m_shareImage);
    BuildEndButton(at, "ReviewButton", {120.0f, BOTTOM}, SMALL, Press<&MenuManager::OnPushReview>, row.m_reviewButton,
                   row.m_reviewImage);
    BuildEndButton(at, "CollectionButton", {240.0f, BOTTOM}, SMALL, Press<&MenuManager::OnPushCollection>,
                   row.m_collectionButton, row.m_collectionImage);
    row.m_shopUp = &ui::Piece(row.m_shopButton->transform(), "ShopUp").At({34.0f, 44.0f}).Size({84.0f, 42.0f}).Image();
    row.m_shopUp->gameObject().SetActive(false);
    // The stars to spend, on the dress button's upper corner facing retry, as the shop's badge faces it;
    // the number in ink-rimmed gold, as the "UP!" lettering (a lock's grey tints pictures, not texts).
    engine::Transform& badge = ui::Piece(row.m_dressButton->transform(), "StarBadge").At({-30.0f, 46.0f}).Size({92.0f, 36.0f}).Rect().transform();
    ui::Piece(badge, "Star").At({-27.0f, 0.0f}).Size({32.0f, 32.0f}).Atlas({"MenuMain", "star_icon"}).Image();
    engine::Text& stars = ui::Piece(badge, "StarNum").At({18.0f, 0.0f}).Size({60.0f, 36.0f}).Text("0", 30, BADGE_GOLD,
                                                                                                 engine::Text::Alignment::MiddleLeft);
    ui::AddOutline(stars, 2.5f, BADGE_INK);
    row.m_starNum = &stars;
    return row;
}

}  // namespace

MenuUIManager& BuildStageMenu(engine::Transform* parent) {
    // Expanding like the stage HUD's, so the row lines up with the result above it on any screen.
    engine::Canvas& canvas = ui::Piece(parent, "Menu").Canvas(20);
    engine::GameObject& root = canvas.gameObject();
    root.AddComponent<MenuManager>();
    auto& menu = root.AddComponent<MenuUIManager>();
    root.AddComponent<StageCollectionManager>();
    auto& setting = root.AddComponent<StageSettingManager>();

    menu.m_endButtonHelper = &BuildEndButtons(root.transform());
    BuildShopPanel(root.transform(), menu);
    BuildDressPanel(root.transform(), menu);
    menu.m_panels[static_cast<int>(MenuUIManager::Panel::Share)] = &BuildSharePanel(root.transform(), menu);
    CollectionPanel collection = BuildCollectionPanel(root.transform());
    menu.m_panels[static_cast<int>(MenuUIManager::Panel::Collection)] = &collection.panel;
    menu.m_colectionHelper = &collection.helper;
    menu.m_panels[static_cast<int>(MenuUIManager::Panel::Setting)] = &BuildSettingPanel(root.transform(), menu);
    BuildLanguageChooser(root.transform(), setting);
    menu.Init();
    return menu;
}

}  // namespace vellomir
