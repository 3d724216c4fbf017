/*
 * Makes the shop's widget tree in one pass and leaves a UIShopHelper on the card holding the parts
 * that change later: texts, buttons and images. The rows come from a table, and each row's
 * ShopButton is filed in the helper under its upgrade's type. Presses look StageShopManager up at
 * the moment they happen, so no widget keeps a pointer to it. The full-size backdrop is the object
 * that is shown and hidden, and the card with all its parts hangs below it.
 */
#include "game/menu/ShopPanelBuilder.h"

#include <string>

#include "engine/input/Input.h"
#include "game/base/UiScale.h"
#include "game/menu/StageShopManager.h"
#include "game/ui_kit/UiPiece.h"
#include "game/ui_kit/Widgets.h"

namespace vellomir {
namespace {

using Align = engine::Text::Alignment;
using ButtonType = UIShopHelper::ButtonType;

const engine::Color MASK{0.0f, 0.0f, 0.0f, 0.6f};
const engine::Color OUTLINE{0.16f, 0.04f, 0.12f, 0.85f};
const engine::Color SHORT_COLOR{1.0f, 0.93f, 0.35f, 1.0f};
const engine::Color WELL{0.35f, 0.05f, 0.2f, 0.35f};
// The card's middle, and where its parts sit in it (virtual units). The tutorial's arrows point at
// the damage button (0, 150) and the close button (260, 420) in the canvas.
constexpr glm::vec2 CARD_AT{0.0f, 70.0f};
constexpr glm::vec2 CARD_SIZE{580.0f, 850.0f};
constexpr glm::vec2 BUTTON_SIZE{520.0f, 160.0f};
// Row centres in the card run 80, -110, -300; with the card's middle at 70 the first one lands at
// 150 in the canvas, where the tutorial points. A step of 190 leaves 30 units between buttons 160
// high for the refusal message.
constexpr float FIRST_ROW = 80.0f, ROW_STEP = 190.0f, HEADER = 350.0f, GOLD_ROW = 230.0f;

struct Upgrade {
    ButtonType type;
    const char* name;
    ui::AtlasPicture picture;
    void (StageShopManager::*onPush)();
};

// The order here is the order on the card from the top down. The helper's slot comes from type
// instead, so moving a line moves only its row.
const Upgrade UPGRADES[] = {
    {ButtonType::Damage, "ShopDamageButton", {"MenuMain", "shop_damage"}, &StageShopManager::OnPushShopDamageUp},
    {ButtonType::Light, "ShopWideButton", {"StageMain", "light_icon"}, &StageShopManager::OnPushShopWideUp},
    {ButtonType::Laser, "ShopLaserButton", {"StageMain", "laser_icon"}, &StageShopManager::OnPushShopLaserUp},
};

engine::Text& OutlinedText(ui::Piece piece, std::string value, int size, Align align = Align::MiddleCenter) {
    engine::Text& text = piece.Text(std::move(value), size, engine::colors::WHITE, align);
    ui::AddOutline(text, 2.5f, OUTLINE);
    return text;
}

// One upgrade's row: the button (picture, level, next price) and its refusal message under it.
UIShopHelper::ShopButton BuildUpgrade(engine::Transform& card, const Upgrade& upgrade, float y) {
    // The lambda takes the member pointer by value, so it does not depend on the Upgrade
    // reference.
    const auto onPush = upgrade.onPush;
    engine::Button& button = ui::Piece(card, upgrade.name).At({0.0f, y}).Size(BUTTON_SIZE).Button([onPush] {
        if (StageShopManager::IsValid()) (StageShopManager::I()->*onPush)();
    });
    engine::Transform& at = button.transform();
    ui::Piece(at, "Picture").At({-190.0f, 0.0f}).Size({104.0f, 104.0f}).Atlas(upgrade.picture).Image();
    OutlinedText(ui::Piece(at, "Lv").At({40.0f, 26.0f}).Size({80.0f, 40.0f}), "Lv", 30, Align::MiddleLeft);
    UIShopHelper::ShopButton shop;
    shop.Button = &button;
    shop.Level = &OutlinedText(ui::Piece(at, "Level").At({152.0f, 26.0f}).Size({150.0f, 64.0f}), "0", 56, Align::MiddleLeft);
    ui::Piece(at, "Coin").At({-40.0f, -34.0f}).Size({40.0f, 40.0f}).Atlas({"MenuMain", "gold_icon"}).Image();
    shop.Gold = &OutlinedText(ui::Piece(at, "Price").At({110.0f, -34.0f}).Size({260.0f, 48.0f}), "0G", 38, Align::MiddleLeft);
    // A child of the card rather than of the button, so y is counted from the card's middle. In
    // the first row the button ends at 80 - 80 = 0 and the next begins at -30; the message is
    // centred between them at 80 - 95 = -15.
    shop.Short = &OutlinedText(ui::Piece(card, std::string(upgrade.name) + "Short").At({0.0f, y - 95.0f}).Size({520.0f, 40.0f}),
                               "", 32);
    shop.Short->SetColor(SHORT_COLOR);
    shop.Short->gameObject().SetActive(false);
    return shop;
}

}  // namespace

UIShopHelper& BuildShopPanel(engine::Transform& menuRoot, MenuUIManager& menu) {
    // Added only when missing, so building on a root that already has the manager does not give it
    // a second one.
    if (!menuRoot.gameObject().GetComponent<StageShopManager>()) menuRoot.gameObject().AddComponent<StageShopManager>();
    engine::Image& mask = ui::Piece(menuRoot, "ShopPanel").Fill().CatchesTouches().Image(MASK);
    engine::Image& card = ui::Piece(mask.transform(), "ShopCard").At(CARD_AT).Size(CARD_SIZE).Image();
    // The scale goes on the card alone; the backdrop above it keeps filling the root.
    ApplyUiScale(card.transform());
    auto& shop = card.gameObject().AddComponent<UIShopHelper>();
    shop.m_maskImage = &mask;
    shop.m_fontColor = engine::colors::WHITE;
    engine::Transform& at = card.transform();

    ui::Piece(at, "ShopIcon").At({-215.0f, HEADER}).Size({92.0f, 92.0f}).Atlas({"MenuMain", "shop"}).Image();
    OutlinedText(ui::Piece(at, "Title").At({-30.0f, HEADER}).Size({260.0f, 80.0f}), "SHOP", 60, Align::MiddleLeft);
    // The player's gold in a darker well under the title.
    engine::Transform& well = ui::Piece(at, "GoldWell").At({0.0f, GOLD_ROW}).Size({520.0f, 84.0f}).Atlas({"MenuMain", "white"}).Image(WELL).transform();
    ui::Piece(well, "GoldIcon").At({-200.0f, 0.0f}).Size({60.0f, 60.0f}).Atlas({"MenuMain", "gold_icon"}).Image();
    shop.m_goldText = &OutlinedText(ui::Piece(well, "Gold").At({30.0f, 0.0f}).Size({380.0f, 72.0f}), "0", 54, Align::MiddleRight);

    float y = FIRST_ROW;
    for (const Upgrade& upgrade : UPGRADES) {
        // The enum value is the array index, so each ButtonType in the table must stay within
        // m_shopButtons.
        shop.m_shopButtons[static_cast<std::size_t>(upgrade.type)] = BuildUpgrade(at, upgrade, y);
        y -= ROW_STEP;
    }

    engine::Button& close = ui::Piece(at, "CloseButton").At({238.0f, HEADER}).Size({96.0f, 96.0f}).ClickSound().Button([] {
        if (StageShopManager::IsValid()) StageShopManager::I()->OnPushShopClose();
    });
    // The Back command acts as a press on this button, so both ways out run OnPushShopClose.
    close.AnswerCommand(engine::Command::Back);
    shop.m_closeButton = &close;
    shop.m_closeImage = &ui::Piece(close.transform(), "Cross").Size({64.0f, 64.0f}).Image();

    menu.m_shopHelper = &shop;
    // The backdrop is registered, not the card: hiding the card alone would leave the dimmed
    // screen behind.
    menu.m_panels[static_cast<int>(MenuUIManager::Panel::Shop)] = &mask.gameObject();
    mask.gameObject().SetActive(false);
    return shop;
}

}  // namespace vellomir
