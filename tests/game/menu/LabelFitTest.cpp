// Every label that follows the player's language fits its box in each of the four languages, in the
// game's own font: on the title with its menu and every panel, and on the stage with its HUD, pause
// menu and result; and so does every text the screens fill in as they open (a long-time player's
// collection, records, leaderboards and achievements). A text wider than its box spills over its button; one that wraps into more lines
// than its box holds spills above and below it.
#include <gtest/gtest.h>

#if VELLOMIR_HAS_WINDOW
#include <sstream>
#include <string>

#include "engine/backend/sdl/TtfTextRasterizer.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/TitleMenuFixture.h"
#include "game/ui_kit/LocalizedLabel.h"

namespace vellomir {
namespace {

using menu_test::GameHarness;
using menu_test::StartAtTitle;
using menu_test::Tap;
using menu_test::WaitForScene;

// Half a canvas unit of slack for rounding between the font's pixels and the canvas.
constexpr float SLACK = 0.5f;

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* parent = object.transform().parent(); parent; parent = parent->parent())
        path = parent->gameObject().name() + "/" + path;
    return path;
}

// How a text spills over its box in the game's font ("" when it fits).
std::string Spill(engine::Text& text) {
    if (text.text().empty()) return "";
    engine::TextRasterizer& fonts = engine::TextRasterizer::Current();
    const engine::Rect box = text.rectTransform().rect();
    const float scale = text.PixelScale();
    float width = 0.0f;
    for (const std::string& line : text.Lines()) width = std::max(width, fonts.Measure(text.Font(), line).x / scale);
    const float height = fonts.LineHeight(text.Font()) * text.lineSpacing() / scale * static_cast<float>(text.Lines().size());
    if (width <= box.width + SLACK && height <= box.height + SLACK) return "";
    std::ostringstream fault;
    fault << "\n  " << PathOf(text.gameObject()) << " \"" << text.text() << "\": " << width << " x " << height << " in "
          << box.width << " x " << box.height;
    return fault.str();
}

// The labels of the live scene, shown or not, that spill over their boxes in that language.
std::string Overflowing(int language) {
    SaveDataManager::I()->language() = language;
    std::string faults;
    for (ui::LocalizedLabel* label : engine::World::Current().FindObjectsOfType<ui::LocalizedLabel>(true)) {
        label->Refresh();
        if (auto* text = label->gameObject().GetComponent<engine::Text>()) faults += Spill(*text);
    }
    return faults;
}

// Every text on screen now that spills over its box: the ones the screens fill in as they open.
std::string ShownOverflowing() {
    std::string faults;
    for (engine::Text* text : engine::World::Current().FindObjectsOfType<engine::Text>()) faults += Spill(*text);
    return faults;
}

class LabelFit : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { engine::TextRasterizer::Install(&m_fonts); }
    void TearDown() override { engine::TextRasterizer::Install(nullptr); }

    engine::TtfTextRasterizer m_fonts;
};

TEST_P(LabelFit, EveryLocalizedLabelFitsItsBox) {
    GameHarness game;
    StartAtTitle(game);
    EXPECT_EQ(Overflowing(GetParam()), "") << "on the title";
    game.Launch(SceneId::Stage);
    ASSERT_TRUE(WaitForScene(game, "Stage"));
    EXPECT_EQ(Overflowing(GetParam()), "") << "on the stage";
}

TEST_P(LabelFit, TheScreensFillInTextsThatFitTheirBoxes) {
    GameHarness game;
    StartAtTitle(game);
    // A long-time player: every ghost defeated many times, records with many digits.
    SaveDataManager& save = *SaveDataManager::I();
    save.language() = GetParam();
    save.enemyDeathNum().fill(9999999);
    save.maxScore() = 999999999;
    save.maxEnemyCount() = save.maxCombo() = save.maxBonusNum() = 99999;
    ASSERT_TRUE(Tap(game, "MenuButton"));
    // Each screen, then its other page (the collection's second page, the achievements).
    const char* screens[][3] = {{"CollectionButton", "NextPageButton", "CloseButton"},
                                {"RankingButton", "OtherScreenButton", "CloseButton"},
                                {"SettingButton", nullptr, "CloseButton"},
                                {"ShareButton", nullptr, "BackButton"}};
    for (const auto& [open, other, close] : screens) {
        ASSERT_TRUE(Tap(game, open)) << open;
        EXPECT_EQ(ShownOverflowing(), "") << "after " << open;
        if (other) {
            ASSERT_TRUE(Tap(game, other)) << other;
            EXPECT_EQ(ShownOverflowing(), "") << "after " << other;
        }
        ASSERT_TRUE(Tap(game, close)) << close;
    }
}

constexpr const char* LANGUAGE_NAMES[] = {"Japanese", "English", "TraditionalChinese", "SimplifiedChinese"};

INSTANTIATE_TEST_SUITE_P(Languages, LabelFit, ::testing::Values(0, 1, 2, 3),
                         [](const auto& info) { return std::string(LANGUAGE_NAMES[info.param]); });

}  // namespace
}  // namespace vellomir
#endif
