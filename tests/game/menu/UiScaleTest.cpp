// The player's UI scale on the side panels: a smaller choice shrinks every panel, dress and collection
// included; a larger one grows a panel only as far as it stays inside the 720 x 1280 layout, and the
// grown panel's close button still takes the tap drawn under it.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/EventSystem.h"
#include "game/base/UiScale.h"
#include "game/menu/MenuUIManager.h"
#include "game/menu/TitleMenuFixture.h"

namespace vellomir {
namespace {

using menu_test::GameHarness;
using menu_test::StartAtTitle;
using menu_test::Tap;

TEST(FittedUiScale, GrowsAPanelOnlyAsFarAsItFits) {
    struct Case {
        float choice;
        glm::vec2 centre, size;
        float scale;
    };
    const Case cases[] = {
        {0.8f, {0.0f, 45.0f}, {680.0f, 1130.0f}, 0.8f},   // smaller: always the choice
        {1.0f, {0.0f, 0.0f}, {900.0f, 1400.0f}, 1.0f},    // as built, even when too large already
        {1.25f, {0.0f, 40.0f}, {400.0f, 300.0f}, 1.25f},  // a small dialog: the whole choice
        {1.25f, {0.0f, 30.0f}, {620.0f, 860.0f}, 680.0f / 620.0f},  // the settings: to the side margins
        {1.25f, {0.0f, -130.0f}, {680.0f, 840.0f}, 1.0f},  // the dress card spans the layout's width
        {1.25f, {0.0f, -500.0f}, {200.0f, 300.0f}, 1.0f},  // low on the screen: the foot stops it
        {1.25f, {0.0f, 0.0f}, {0.0f, 0.0f}, 1.25f},        // no rectangle to fit
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(FittedUiScale(c.choice, c.centre, c.size), c.scale) << c.centre.y << " " << c.size.x;
}

struct Panel {
    const char* button;  // the end button that opens it
    MenuUIManager::Panel panel;
    const char* card;  // its centred card
};

class PanelUiScale : public ::testing::TestWithParam<Panel> {
protected:
    // The title menu of a game whose player chose this UI scale before the panels were built.
    void Launch(float choice) {
        StartAtTitle(game);  // the lessons and the language chosen, saved
        UI_SCALE.Set(choice);
        game.Launch(SceneId::Title);
        ASSERT_TRUE(menu_test::WaitForScene(game, "Title"));
        ASSERT_TRUE(Tap(game, "MenuButton"));
        ASSERT_TRUE(Tap(game, GetParam().button));
        ASSERT_TRUE(MenuUIManager::I()->IsPanelShown(GetParam().panel));
    }
    const engine::RectTransform& Card() const {
        const engine::GameObject* panel = MenuUIManager::I()->m_panels[static_cast<int>(GetParam().panel)].Get();
        for (const engine::Transform* child : panel->transform().children())
            if (child->gameObject().name() == GetParam().card) return *child->gameObject().GetComponent<engine::RectTransform>();
        ADD_FAILURE() << "no " << GetParam().card;
        return *panel->GetComponent<engine::RectTransform>();
    }
    GameHarness game;
};

TEST_P(PanelUiScale, ASmallerChoiceShrinksThePanel) {
    Launch(0.8f);
    EXPECT_FLOAT_EQ(Card().transform().localScale().x, 0.8f);
}

TEST_P(PanelUiScale, ALargerChoiceKeepsThePanelOnScreenAndItsCloseButtonPressable) {
    Launch(MAX_UI_SCALE);
    const engine::RectTransform& card = Card();
    const glm::vec2 half = card.size() * 0.5f * card.transform().localScale().x;
    const glm::vec2 centre = card.anchoredPosition();
    EXPECT_GE(card.transform().localScale().x, 1.0f);
    EXPECT_LE(std::abs(centre.x) + half.x, 360.0f);
    EXPECT_LE(std::abs(centre.y) + half.y, 640.0f);
    const std::optional<glm::vec2> close = FindShownButton("CloseButton");
    ASSERT_TRUE(close);
    const engine::Graphic* hit = engine::EventSystem::RaycastTopmost(*close);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->gameObject().name() == "CloseButton" || hit->transform().parent()->gameObject().name() == "CloseButton");
    ASSERT_TRUE(Tap(game, "CloseButton"));
    EXPECT_FALSE(MenuUIManager::I()->IsPanelShown(GetParam().panel));
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelUiScale,
                         ::testing::Values(Panel{"DressButton", MenuUIManager::Panel::Dress, "Card"},
                                           Panel{"CollectionButton", MenuUIManager::Panel::Collection, "Plate"},
                                           Panel{"SettingButton", MenuUIManager::Panel::Setting, "Card"},
                                           Panel{"ShopButton", MenuUIManager::Panel::Shop, "ShopCard"}),
                         [](const auto& info) { return std::string(info.param.button); });

}  // namespace
}  // namespace vellomir
