// The dress panel and its row template. The panel sits low on the screen: its top stays clear for
// the background light's preview of the worn dress.
#include "game/menu/DressPanelBuilder.h"

#include <string>

#include "engine/resources/Template.h"
#include "engine/ui/Shortcuts.h"
#include "game/base/AppLayer.h"
#include "game/base/UiScale.h"
#include "game/menu/StageDressManager.h"
#include "game/menu/UIDressHelper.h"
#include "game/ui_kit/UiPiece.h"
#include "game/ui_kit/Widgets.h"

namespace vellomir {
namespace {

constexpr engine::Color CELL{0.16f, 0.12f, 0.27f, 1.0f};
constexpr engine::Color WINDOW{0.1f, 0.07f, 0.19f, 0.92f};
constexpr engine::Color ROW_BACK{1.0f, 1.0f, 1.0f, 0.05f};
constexpr engine::Color LIMITED{1.0f, 0.42f, 0.7f, 1.0f};
constexpr engine::Color ENDED{0.62f, 0.6f, 0.7f, 1.0f};
constexpr const char* MENU = "MenuMain";

// Before scaling, the card reaches from -130 + 420 = 290 down to -550 around the screen's centre.
constexpr glm::vec2 CARD_AT{0.0f, -130.0f};  // above the banner, below the preview
constexpr glm::vec2 CARD_SIZE{680.0f, 840.0f};
constexpr glm::vec2 CELL_SIZE{184.0f, 118.0f};
// Leaves 200 - 184 = 16 units between neighbouring cells.
constexpr float CELL_STEP = 200.0f;

// Maps a cell's position to its handler, since the handlers take no argument. It needs an entry
// for each of the ObjNum positions: a missing one would be a null method pointer, called on a
// press.
void (UIDressItem::*const PUSH[UIDressItem::ObjNum])() = {&UIDressItem::OnPushItem0, &UIDressItem::OnPushItem1,
                                                           &UIDressItem::OnPushItem2};

// One position of a row: the cell's button with the pattern, the worn frame, the lock and its price.
void BuildDressCell(UIDressItem& item, int no) {
    // The button keeps its handler after this function returns, so the handler holds a checked
    // reference to the item and its own copy of the method pointer.
    const engine::Ref<UIDressItem> self(item);
    const auto at = static_cast<std::size_t>(no);
    auto push = [self, handler = PUSH[no]] {
        if (self) (self.Get()->*handler)();
    };
    // Positions 0, 1 and 2 centre on x = -200, 0 and 200; the (no - 1) assumes three cells to a
    // row.
    const glm::vec2 centre{CELL_STEP * static_cast<float>(no - 1), 0.0f};
    engine::Button& button =
        ui::Piece(item.transform(), "Item" + std::to_string(no)).At(centre).Size(CELL_SIZE).Atlas({MENU, "gf_we"}).Button(push, CELL);
    item.m_buttons[at] = &button;
    engine::Transform& cell = button.transform();
    item.m_images[at] = &ui::Piece(cell, "Pattern").Size({104.0f, 104.0f}).RawImage(nullptr);
    // Larger than the cell by 8, so the frame shows 4 units beyond each edge.
    item.m_selects[at] = &ui::Piece(cell, "Select").Size(CELL_SIZE + glm::vec2(8.0f)).Atlas({MENU, "select_frame"}).Image();
    item.m_hatenas[at] = &ui::Piece(cell, "Hatena").At({0.0f, 14.0f}).Size({64.0f, 64.0f}).Atlas({MENU, "hatena"}).Image();
    engine::Text& price =
        ui::Piece(cell, "Price").At({26.0f, -34.0f}).Size({64.0f, 34.0f}).Text("", 30, engine::colors::WHITE, engine::Text::Alignment::MiddleLeft);
    // A child of the price text, so it moves with it. In the cell it centres on 26 - 48 = -22 and
    // ends at -8, just left of the text's box, which begins at -6.
    ui::Piece(price.transform(), "Star").At({-48.0f, 0.0f}).Size({28.0f, 28.0f}).Atlas({MENU, "star_icon"}).Image();
    item.m_texts[at] = &price;
    item.m_limited[at] = &ui::Piece(cell, "Limited").At({-34.0f, 40.0f}).Size({110.0f, 28.0f}).Text("", 22, LIMITED);
    item.m_end[at] = &ui::Piece(cell, "End").Size({170.0f, 40.0f}).Text("", 32, ENDED);
}

// Fills an empty object handed over by the template system, so each row made from the template
// gets its own item component and cells.
void BuildDressRow(engine::GameObject& root) {
    root.SetLayer(AppLayerIndex(AppLayer::UI));
    engine::RectTransform& rect = engine::EnsureRectTransform(root);
    rect.SetSizeDelta({CELL_STEP * UIDressItem::ObjNum, UIDressHelper::ROW_HEIGHT});
    root.AddComponent<engine::Image>().SetColor(ROW_BACK);
    // The item must exist before the cells, because BuildDressCell stores each cell's parts in the
    // item's arrays under the cell's position.
    auto& item = root.AddComponent<UIDressItem>();
    for (int no = 0; no < UIDressItem::ObjNum; ++no) BuildDressCell(item, no);
}

}  // namespace

// Ties the template's name to BuildDressRow. Call it before the first row is made from that name.
void RegisterDressItemTemplate() { engine::Template::RegisterBuilder(UIDressHelper::DRESS_ITEM_TEMPLATE, BuildDressRow); }

// Builds the panel under root, wires it into menu and returns the cover. The manager sits on the
// cover and the helper on the card, so hiding the cover hides both with everything they refer to.
engine::GameObject& BuildDressPanel(engine::Transform& root, MenuUIManager& menu) {
    // The cover takes the touches meant for the stage, and keeps the preview above clear.
    engine::Image& cover = ui::Piece(root, "DressPanel").Fill().CatchesTouches().Image({0.0f, 0.0f, 0.0f, 0.0f});
    auto& dress = cover.gameObject().AddComponent<StageDressManager>();
    engine::Image& card = ui::Piece(cover.transform(), "Card").At(CARD_AT).Size(CARD_SIZE).CatchesTouches().Image();
    // Scales the card and its children alone, leaving the cover to fill the screen and catch
    // touches at any canvas shape.
    ApplyUiScale(card.transform());
    auto& helper = card.gameObject().AddComponent<UIDressHelper>();
    engine::Transform& at = card.transform();

    // Centre heights of the top and bottom strips within the card, whose half height is 420. The
    // window between them spans -335 to 315, so moving either strip means checking it against the
    // window.
    constexpr float HEADER = 360.0f, FOOTER = -370.0f;
    helper.m_iconImage = &ui::Piece(at, "Icon").At({-262.0f, HEADER}).Size({92.0f, 92.0f}).Image();
    ui::Piece(at, "StarIcon").At({-110.0f, HEADER}).Size({60.0f, 60.0f}).Atlas({MENU, "star_icon"}).Image();
    helper.m_dressText = &ui::Piece(at, "StarNum").At({10.0f, HEADER}).Size({170.0f, 70.0f}).Text("0", 52, engine::colors::WHITE,
                                                                                                   engine::Text::Alignment::MiddleLeft);
    ui::AddOutline(*helper.m_dressText, 3.0f, {0.35f, 0.15f, 0.0f, 1.0f});
    const engine::Ref<StageDressManager> manager(dress);
    engine::Button& close = ui::Piece(at, "CloseButton").At({262.0f, HEADER}).Size({96.0f, 96.0f}).ClickSound().Button([manager] {
        if (manager) manager->OnPushShopClose();
    });
    // The Back command closes the panel by the same handler as a press.
    close.AnswerCommand(engine::Command::Back);
    helper.m_closeButton = &close;
    helper.m_closeImage = &ui::Piece(close.transform(), "Picture").Size({64.0f, 64.0f}).Image();

    helper.m_maskImage = &ui::Piece(at, "Window").At({0.0f, -10.0f}).Size({640.0f, 650.0f}).Image(WINDOW);
    // Stays empty here. Its width, 200 * 3 = 600, equals that of a row from BuildDressRow, so both
    // must keep using CELL_STEP and ObjNum.
    helper.m_root = &ui::Piece(at, "Rows").At({0.0f, -10.0f}).Size({CELL_STEP * UIDressItem::ObjNum, 630.0f}).Rect();

    const engine::Ref<UIDressHelper> self(helper);
    // Makes a press handler from a helper method. The inner lambda copies self and turn, since it
    // lives on in the button after page is gone.
    auto page = [self](void (UIDressHelper::*turn)()) {
        return [self, turn] {
            if (self) (self.Get()->*turn)();
        };
    };
    helper.m_prevButton = &ui::MakeLabelButton(ui::Piece(at, "PrevPage").At({-210.0f, FOOTER}).Size({130.0f, 72.0f}), "<",
                                                page(&UIDressHelper::OnPushPrevPage));
    helper.m_nextButton = &ui::MakeLabelButton(ui::Piece(at, "NextPage").At({210.0f, FOOTER}).Size({130.0f, 72.0f}), ">",
                                                page(&UIDressHelper::OnPushNextPage));
    helper.m_pageText = &ui::Piece(at, "Page").At({0.0f, FOOTER}).Size({200.0f, 60.0f}).Text("1 / 1", 38);

    // The manager and the menu share this one helper, so both work on the same widgets.
    dress.m_helper = &helper;
    menu.m_dressHelper = &helper;
    menu.m_panels[static_cast<int>(MenuUIManager::Panel::Dress)] = &cover.gameObject();
    // Hidden last, when all the references are in place; whoever opens the panel activates the
    // cover, which is also the object stored in the menu's panel table.
    cover.gameObject().SetActive(false);
    return cover.gameObject();
}

}  // namespace vellomir
