/*
 * Builds the whole collection panel in code: a full-screen dimming cover, a plate on it, and on
 * the plate the ghost cards, the paging row, the records box and the close button.
 * BuildCollectionPanel creates the plate with its helper and pager first, then passes them to the
 * smaller builders, which add the objects and store references to them in those two components.
 * The player's data is not read here, so the cards' messages start blank and the records start at
 * zero. The pager turns to its first page only once its fields are set.
 */
#include "game/menu/CollectionPanelBuilder.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "game/base/UiScale.h"
#include "game/menu/StageCollectionManager.h"
#include "game/services/Production.h"
#include "game/ui_kit/LocalizedLabel.h"
#include "game/ui_kit/UiPiece.h"
#include "game/ui_kit/Widgets.h"

namespace vellomir {
namespace {

using Align = engine::Text::Alignment;

// BuildEntries centres the grid with (column - 1), which is right for three columns only, so
// another count here needs another formula there.
constexpr int COLUMNS = 3;
constexpr int ROWS = 3;
constexpr glm::vec2 PLATE{680.0f, 1130.0f};
// Above the middle, so a banner along the screen's foot leaves the records in sight.
constexpr float PLATE_Y = 45.0f;
constexpr glm::vec2 CELL{206.0f, 226.0f};
// The step is the cell plus a gap of 10 each way. Three columns take 2 * 216 + 206 = 638 units of
// the plate's 680.
constexpr glm::vec2 CELL_STEP{216.0f, 236.0f};
constexpr float GRID_TOP = 440.0f;  // the upper edge of the first row, from the plate's centre
constexpr const char* PICTURE_FOLDER = "Textures/Collection/";

const engine::Color DIM{0.0f, 0.0f, 0.0f, 0.6f};
const engine::Color CARD{0.04f, 0.16f, 0.12f, 0.62f};
const engine::Color RECORDS{0.03f, 0.12f, 0.09f, 0.7f};
const engine::Color GOLD{1.0f, 0.76f, 0.1f, 1.0f};
const engine::Color INK{0.1f, 0.07f, 0.19f, 1.0f};
const engine::Color SHADE{0.02f, 0.2f, 0.12f, 0.95f};
const engine::Color CAPTION{0.8f, 0.95f, 0.86f, 1.0f};

// A plain plate, tinted into the cards and the records' box.
const ui::AtlasPicture CARD_PLATE{"MenuMain", "white"};

// One kind's card: its picture (or the question mark before the first defeat) over its text.
void BuildEntry(engine::Transform& root, int enemyId, glm::vec2 position) {
    engine::Image& card = ui::Piece(root, std::to_string(enemyId)).At(position).Size(CELL).Atlas(CARD_PLATE).Image(CARD);
    engine::Transform& at = card.transform();
    // The kind's id names both the card object and its picture: id 7 gives a card "7" and loads
    // "Textures/Collection/7".
    auto picture = engine::Resources::Load<engine::Texture>(PICTURE_FOLDER + std::to_string(enemyId));
    ui::Piece(at, "Image").At({0.0f, 48.0f}).Size({124.0f, 124.0f}).RawImage(std::move(picture));
    // Shares the picture's centre, so the two overlap until one of them is hidden; that choice is
    // not made here.
    ui::Piece(at, "Hatena").At({0.0f, 48.0f}).Size({96.0f, 96.0f}).Atlas({"MenuMain", "hatena"}).Image();
    engine::Text& message = ui::Piece(at, "Message").At({0.0f, -60.0f}).Size({CELL.x - 10.0f, 104.0f}).Text("", 23);
    message.SetWrap(false);
    ui::AddOutline(message, 1.5f, SHADE);
}

// Lays out a card for each row of the table, in table order, and gives the helper and the pager
// the same root to find them under.
void BuildEntries(UICollectionHelper& helper, UIPager& pager, engine::Transform& plate) {
    engine::RectTransform& items = ui::Piece(plate, "Items").Size({PLATE.x, PLATE.y}).Rect();
    helper.m_itemRoot = &items.transform();
    const std::vector<Production::CollectData> table = Production::CollectDataTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Slots repeat after nine: entry 10 gets slot 1, so column 1 and row 0, exactly over entry
        // 1. The pages lie on top of one another and rely on the pager to show one at a time.
        const int slot = static_cast<int>(i) % (COLUMNS * ROWS);
        const int column = slot % COLUMNS, row = slot / COLUMNS;
        // Columns centre on x = -216, 0 and 216. The first row centres on 440 - 113 = 327, the
        // next two on 91 and -145.
        const glm::vec2 position{(column - 1) * CELL_STEP.x, GRID_TOP - CELL.y * 0.5f - row * CELL_STEP.y};
        BuildEntry(items.transform(), table[i].enemyId, position);
    }
    pager.m_root = &items.transform();
    // Must equal the slot count used above, or a page would mix cards that share a place.
    pager.m_perPage = COLUMNS * ROWS;
}

// The arrows either side of the page number; the previous page's is the next one's mirror.
void BuildPaging(UIPager& pager, engine::Transform& plate) {
    // Follows the grid's height: 440 - 3 * 236 - 30 = -298, between the last row's foot at -258
    // and the records' top edge at -357.
    constexpr float Y = GRID_TOP - ROWS * CELL_STEP.y - 30.0f;
    engine::Ref<UIPager> self(&pager);
    const auto arrow = [&](const char* name, float x, void (UIPager::*turn)()) {
        // The handler outlives this function, so it copies the reference and the method pointer
        // instead of capturing by reference as the outer lambda does, and it checks that the pager
        // still exists before the call.
        engine::Button& button = ui::Piece(plate, name).At({x, Y}).Size({96.0f, 64.0f}).Atlas({"MenuMain", "gf_g"}).ClickSound().Button([self, turn] {
            if (self) (self.Get()->*turn)();
        });
        engine::Image& mark = ui::Piece(button.transform(), "Arrow").Size({40.0f, 40.0f}).Atlas({"StageMain", "play"}).Image();
        if (x < 0.0f) mark.transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    };
    arrow("PrevPageButton", -170.0f, &UIPager::OnPushPrev);
    arrow("NextPageButton", 170.0f, &UIPager::OnPushNext);
    pager.m_pageText = &ui::Piece(plate, "Page").At({0.0f, Y}).Size({200.0f, 60.0f}).Text("1 / 1", 34);
}

// The best records: score, kills, combo and bonus rounds in one play, two to a row.
void BuildRecords(UICollectionHelper& helper, engine::Transform& plate) {
    engine::Image& box = ui::Piece(plate, "Records").At({0.0f, -442.0f}).Size({640.0f, 170.0f}).Atlas(CARD_PLATE).Image(RECORDS);
    engine::Transform& at = box.transform();
    engine::Text& heading = ui::Piece(at, "RecordTitle").At({0.0f, 54.0f}).Size({580.0f, 50.0f}).Text("", 32, GOLD);
    ui::AddOutline(ui::Localize(heading, Production::LABEL_BEST_RECORDS), 2.0f, INK);
    struct Row {
        const char* name;
        std::string_view (*caption)(int);
        engine::Ref<engine::Text>& value;
        glm::vec2 at;
    };
    // Each value is a reference to one of the helper's fields, so the assignment in the loop fills
    // the helper itself, even through a const Row.
    const Row rows[] = {{"SCORE", Production::LABEL_SCORE, helper.m_score, {-160.0f, 0.0f}},
                        {"KILL", Production::LABEL_KILL, helper.m_kill, {160.0f, 0.0f}},
                        {"COMBO", Production::LABEL_COMBO, helper.m_combo, {-160.0f, -54.0f}},
                        {"BONUS", Production::LABEL_BONUS, helper.m_bonus, {160.0f, -54.0f}}};
    for (const Row& row : rows) {
        // Caption and number get the same box; left and right alignment keep them at its two ends.
        ui::Localize(ui::Piece(at, std::string(row.name) + "Title").At(row.at).Size({280.0f, 56.0f}).Text("", 24, CAPTION, Align::MiddleLeft),
                     row.caption);
        row.value = &ui::Piece(at, std::string(row.name) + "Number").At(row.at).Size({280.0f, 56.0f}).Text("0", 36, engine::colors::WHITE, Align::MiddleRight);
    }
}

}  // namespace

CollectionPanel BuildCollectionPanel(engine::Transform& root) {
    engine::Image& cover = ui::Piece(root, "CollectionPanel").Fill().CatchesTouches().Image(DIM);
    // Inside the virtual screen whatever the canvas's shape (the plate fills most of it).
    engine::Image& plate = ui::Piece(cover.transform(), "Plate").At({0.0f, PLATE_Y}).Size(PLATE).Atlas({"MenuMain", "gf_g"}).Image();
    // Only the plate is scaled; the cover must go on filling the screen.
    ApplyUiScale(plate.transform());
    engine::Transform& at = plate.transform();
    auto& helper = plate.gameObject().AddComponent<UICollectionHelper>();
    auto& pager = plate.gameObject().AddComponent<UIPager>();

    engine::Text& title = ui::Piece(at, "Title").At({0.0f, 506.0f}).Size({480.0f, 80.0f}).Text("", 50, GOLD);
    ui::AddOutline(ui::Localize(title, Production::LABEL_COLLECTION), 3.0f, INK);
    // The manager is looked up at each press, not captured, so the panel can be built before it
    // exists, and a press without one does nothing.
    engine::Button& close = ui::Piece(at, "CloseButton").At({278.0f, 506.0f}).Size({88.0f, 88.0f}).ClickSound().Button(
        [] {
            if (StageCollectionManager::IsValid()) StageCollectionManager::I()->OnPushClose();
        });
    close.AnswerCommand(engine::Command::Back);
    helper.m_closeButton = &close;
    helper.m_closeImage = &ui::Piece(close.transform(), "CloseImage").Size({64.0f, 64.0f}).Image();

    BuildEntries(helper, pager, at);
    BuildPaging(pager, at);
    BuildRecords(helper, at);
    // Comes after the builders, which set the pager's root, page size and page text.
    pager.ShowPage(0);
    return {cover.gameObject(), helper, pager};
}

}  // namespace vellomir
