// GameServiceScreens: the achievements screen, two columns of cards; the locked ones greyed.
#include <string>

#include "game/app/AtlasManager.h"
#include "game/menu/GameServicePanel.h"
#include "game/menu/GameServiceScreens.h"
#include "game/services/GameServiceCatalog.h"
#include "game/services/Production.h"
#include "game/ui_kit/UiPiece.h"

namespace vellomir {
namespace {

using namespace game_service_panel;
using Achievement = GSCManager::AchievementType;

const engine::Color LOCKED_PLATE{0.32f, 0.32f, 0.36f, 1.0f};
// Columns stand at x -155 and 155. With cards 300 wide this leaves a gap of 10 between them, and a
// step of 84 leaves 6 between cards 78 high.
constexpr float COLUMN_X = 155.0f, FIRST_ROW_Y = 385.0f, ROW_STEP = 84.0f;
// Rounded up, so an odd count puts the extra card in the left column: 7 achievements would give 4
// on the left and 3 on the right.
constexpr int ROWS_PER_COLUMN = (GSCManager::ACHIEVEMENT_COUNT + 1) / 2;

// The text starts empty, because FillAchievements writes it in the current language.
engine::Text& CardText(engine::Transform& card, const char* name, float y, glm::vec2 size, int fontSize) {
    return ui::Piece(card, name).At({30.0f, y}).Size(size).Text("", fontSize, INK, engine::Text::Alignment::MiddleLeft);
}

// If the atlas manager, the atlas or the sprite is missing, the image keeps the picture it had.
void SetMenuPicture(engine::Image& image, const char* name) {
    if (!AtlasManager::IsValid()) return;
    const auto atlas = AtlasManager::I()->GetAtlas("MenuMain");
    if (atlas && atlas->HasSprite(name)) image.SetSprite(atlas->GetSprite(name));
}

}  // namespace

// Creates the cards once and keeps references to their parts in m_cells; nothing here depends on
// what is unlocked. The button callbacks test their Ref first, so a press does nothing once the
// screens object is gone.
void GameServiceScreens::BuildAchievementScreen(engine::Transform& canvas) {
    engine::Ref<GameServiceScreens> self(this);
    const Frame frame = BuildFrame(
        canvas, "AchievementScreen", "ranking",
        [self] {
            if (self) self->Show(LocalGameService::Screen::Leaderboards);
        },
        [self] {
            if (self) self->Close();
        });
    m_achievementRoot = frame.root;
    m_achievementHeading = frame.heading;
    m_achievementCount = frame.subheading;

    for (int i = 0; i < GSCManager::ACHIEVEMENT_COUNT; ++i) {
        AchievementCell& cell = m_cells[i];
        const float x = i < ROWS_PER_COLUMN ? -COLUMN_X : COLUMN_X;
        // The index runs down the left column first, then restarts at the top of the right one:
        // card 1 sits at y 301, and card ROWS_PER_COLUMN is back at 385.
        const float y = FIRST_ROW_Y - ROW_STEP * static_cast<float>(i % ROWS_PER_COLUMN);
        engine::Image& plate = Plate(ui::Piece(*frame.panel, "Achievement" + std::to_string(i)).At({x, y}).Size({300.0f, 78.0f}), "gf_we");
        engine::Transform& card = plate.transform();
        cell.plate = &plate;
        // Its picture follows the lock each time the screen opens (FillAchievements).
        cell.icon = &ui::Piece(card, "Icon").At({-112.0f, 0.0f}).Size({56.0f, 56.0f}).Image();
        cell.title = &CardText(card, "Title", 17.0f, {236.0f, 30.0f}, 21);
        cell.description = &CardText(card, "Description", -7.0f, {236.0f, 22.0f}, 15);
        cell.date = &CardText(card, "Date", -26.0f, {236.0f, 20.0f}, 15);
    }
}

// Needs BuildAchievementScreen to have run and a live GSCManager, since neither the cells nor the
// manager is checked.
void GameServiceScreens::FillAchievements() {
    const int language = Production::Language();
    GSCManager& gsc = *GSCManager::I();
    int unlocked = 0;
    for (int i = 0; i < GSCManager::ACHIEVEMENT_COUNT; ++i) {
        const auto type = static_cast<Achievement>(i);
        // An empty time means locked; every choice of colour, picture and text below follows from
        // it.
        const std::optional<std::int64_t> time = gsc.service().UnlockTime(gsc.IdOf(type));
        AchievementCell& cell = m_cells[i];
        unlocked += time.has_value();
        const engine::Color ink = time ? INK : GREYED_TEXT;
        // Both states set their colours outright. The cells are reused, so a card greyed on an
        // earlier opening would otherwise stay grey after its unlock.
        cell.plate->SetColor(time ? engine::colors::WHITE : LOCKED_PLATE);
        SetMenuPicture(*cell.icon, time ? "achievement" : "lock");
        cell.icon->SetColor(time ? engine::colors::WHITE : GREYED_TEXT);
        cell.title->SetText(game_service::TitleOf(type, language));
        cell.description->SetText(game_service::DescriptionOf(type, language));
        cell.date->SetText(time ? game_service::FormatDate(*time) : game_service::Say(game_service::Word::Locked, language));
        for (engine::Text* text : {cell.title.Get(), cell.description.Get(), cell.date.Get()}) text->SetColor(ink);
    }
    m_achievementHeading->SetText(game_service::Say(game_service::Word::Achievements, language));
    // Written after the loop, once the total is known.
    m_achievementCount->SetText(game_service::Say(game_service::Word::Unlocked, language, std::to_string(unlocked),
                                                  std::to_string(GSCManager::ACHIEVEMENT_COUNT)));
}

}  // namespace vellomir
