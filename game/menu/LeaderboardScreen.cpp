// GameServiceScreens: the leaderboard screen, one tab per board.
#include <string>

#include "game/menu/GameServicePanel.h"
#include "game/menu/GameServiceScreens.h"
#include "game/services/GameServiceCatalog.h"
#include "game/services/Production.h"
#include "game/ui_kit/UiPiece.h"

namespace vellomir {
namespace {

using namespace game_service_panel;
using Board = GSCManager::LeaderBoardType;

const engine::Color CHOSEN{1.0f, 0.8f, 0.3f, 1.0f};  // the open tab and the best entry's plate
const engine::Color PLAIN_ROW{1.0f, 1.0f, 1.0f, 0.92f};
// From the panel's centre: row i sits at 245 - 66 * i, so row 2 is at 113, and plates 58 high
// leave 8 between rows.
constexpr float TAB_Y = 385.0f, TITLE_Y = 315.0f, FIRST_ROW_Y = 245.0f, ROW_STEP = 66.0f;

}  // namespace

// Builds everything once, with the texts that depend on language or entries left empty; FillBoard
// writes them each time a board is shown. Tabs and rows are stored by index, which FillBoard
// relies on.
void GameServiceScreens::BuildBoardScreen(engine::Transform& canvas) {
    // The buttons hold this Ref instead of the bare pointer and check it at each press.
    engine::Ref<GameServiceScreens> self(this);
    const Frame frame = BuildFrame(
        canvas, "LeaderboardScreen", "achievement",
        [self] {
            if (self) self->Show(LocalGameService::Screen::Achievements);
        },
        [self] {
            if (self) self->Close();
        });
    m_boardRoot = frame.root;
    m_boardHeading = frame.heading;
    m_boardPlayer = frame.subheading;
    engine::Transform& panel = *frame.panel;

    for (int i = 0; i < GSCManager::LEADERBOARD_COUNT; ++i) {
        // The tab's number is the board's enum value, so the boards have to be numbered from 0
        // without gaps.
        const auto type = static_cast<Board>(i);
        // Tabs go to the right in steps of 124: tab 0 at -248, tab 1 at -124, tab 2 at 0. At 116
        // wide they leave 8 between them.
        engine::Button& tab = ui::Piece(panel, "Tab" + std::to_string(i))
                                  .At({-248.0f + 124.0f * i, TAB_Y})
                                  .Size({116.0f, 72.0f})
                                  .Atlas({"MenuMain", "gf_we"})
                                  .ClickSound()
                                  .Button([self, type] {
                                      if (self) self->ShowBoard(type);
                                  });
        tab.gameObject().GetComponent<engine::Image>()->SetType(engine::Image::Type::Sliced);
        m_tabs[i] = &tab;
        m_tabLabels[i] = &ui::Piece(tab.transform(), "Label").Size({110.0f, 66.0f}).Text("", 22, INK);
    }
    m_boardTitle = &ui::Piece(panel, "BoardTitle").At({0.0f, TITLE_Y}).Size({600.0f, 50.0f}).Text("", 32);
    m_boardEmpty = &ui::Piece(panel, "Empty").At({0.0f, 100.0f}).Size({600.0f, 60.0f}).Text("", 30);

    for (int i = 0; i < ROWS; ++i) {
        BoardRow& row = m_rows[i];
        engine::Image& plate =
            Plate(ui::Piece(panel, "Row" + std::to_string(i)).At({0.0f, FIRST_ROW_Y - ROW_STEP * i}).Size({600.0f, 58.0f}), "gf_we",
                  PLAIN_ROW);
        engine::Transform& at = plate.transform();
        row.plate = &plate;
        // The rank is fixed: row i always shows entry i, so it is written here and FillBoard
        // leaves it alone.
        row.rank = &ui::Piece(at, "Rank").At({-262.0f, 0.0f}).Size({56.0f, 50.0f}).Text(std::to_string(i + 1), 30, INK);
        row.best = &ui::Piece(at, "Best").At({-212.0f, 0.0f}).Size({40.0f, 40.0f}).Atlas({"MenuMain", "star_icon"}).Image();
        row.value = &ui::Piece(at, "Value").At({-60.0f, 0.0f}).Size({230.0f, 50.0f}).Text("", 34, INK);
        row.date = &ui::Piece(at, "Date").At({140.0f, 0.0f}).Size({200.0f, 40.0f}).Text("", 22, INK);
        row.mark = &ui::Piece(at, "Mark").At({258.0f, 0.0f}).Size({74.0f, 40.0f}).Text("", 22, NEW_PINK);
    }
}

// Rewrites the screen for m_board, so ShowBoard sets that first. The headings and labels are set
// again too, since the language may differ from the last time.
void GameServiceScreens::FillBoard() {
    const int language = Production::Language();
    GSCManager& gsc = *GSCManager::I();
    const LocalGameService& service = gsc.service();
    m_boardHeading->SetText(game_service::Say(game_service::Word::Leaderboards, language));
    m_boardPlayer->SetText(game_service::Say(game_service::Word::Player, language, service.player()));
    for (int i = 0; i < GSCManager::LEADERBOARD_COUNT; ++i) {
        const auto type = static_cast<Board>(i);
        m_tabLabels[i]->SetText(game_service::TabOf(type, language));
        // Colours the other tabs too, which clears the tab chosen before.
        m_tabs[i]->gameObject().GetComponent<engine::Image>()->SetColor(type == m_board ? CHOSEN : engine::colors::WHITE);
    }
    m_boardTitle->SetText(game_service::TitleOf(m_board, language));

    const std::string& id = gsc.IdOf(m_board);
    const std::vector<LocalGameService::Entry>& entries = service.Board(id);
    const std::optional<LocalGameService::Entry> latest = service.Latest(id);
    const auto empty = m_board == Board::LeaderboardTime50 ? game_service::Word::NoTime50 : game_service::Word::NoEntries;
    m_boardEmpty->SetText(entries.empty() ? game_service::Say(empty, language) : "");
    for (int i = 0; i < ROWS; ++i) {
        BoardRow& row = m_rows[i];
        // With 3 entries, rows 0 to 2 are shown and the rest hidden; entries beyond ROWS are not
        // drawn.
        const bool isShown = i < static_cast<int>(entries.size());
        row.plate->gameObject().SetActive(isShown);
        // Keeps entries[i] below within the list.
        if (!isShown) continue;
        const LocalGameService::Entry& entry = entries[i];
        // Relies on the service keeping the best entry first: row 0 gets the gold plate and the
        // star.
        row.plate->SetColor(i == 0 ? CHOSEN : PLAIN_ROW);
        row.best->gameObject().SetActive(i == 0);
        row.value->SetText(game_service::FormatValue(m_board, entry.value));
        row.date->SetText(game_service::FormatDate(entry.time));
        // No latest entry means no mark; the empty text also clears a mark left from another
        // board, as the rows are reused.
        row.mark->SetText(latest && *latest == entry ? game_service::Say(game_service::Word::New, language) : "");
    }
}

}  // namespace vellomir
