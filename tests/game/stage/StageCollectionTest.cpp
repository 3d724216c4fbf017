// The collection after a run: the end button opens it over the result with the saved counts and
// records, in the language saved now, and its close brings the result menu back.
#include <string>

#include "game/hud/StageUIManager.h"
#include "game/menu/MenuManager.h"
#include "game/menu/StageCollectionManager.h"
#include "tests/game/stage/StageFixture.h"

namespace stage_test {
namespace {

using vellomir::MenuUIManager;

std::string CardText(const char* id) {
    const engine::Transform* message = MenuUIManager::I()->m_colectionHelper->m_itemRoot->Find(std::string(id) + "/Message");
    return message ? message->gameObject().GetComponent<engine::Text>()->text() : "no card";
}

class StageCollectionTest : public StageFixture {};

TEST_F(StageCollectionTest, TheCollectionOpensFromTheResultWithTheSavedCountsAndClosesBackToIt) {
    StartRun();
    Stage().AddScore(700, {0, 0, 0});
    Lift(1);
    Stage().SetEnd();
    ASSERT_TRUE(RunUntilPhase(PHASE::RESULT_END));
    m_game.Frames(90);  // the payout has ended and the end buttons are up
    Save().enemyDeathNum()[0] = 4;  // John
    Save().enemyDeathNum()[1] = 0;  // Mikey
    MenuUIManager& menu = *MenuUIManager::I();

    vellomir::MenuManager::I()->OnPushCollection();
    EXPECT_EQ(Stage().phase(), PHASE::COLLECTION);
    EXPECT_TRUE(menu.IsPanelShown(MenuUIManager::Panel::Collection));
    EXPECT_FALSE(menu.m_endButtonHelper->gameObject().activeSelf());
    EXPECT_EQ(CardText("1002"), "John\nMove around\nTotal 4");
    EXPECT_EQ(CardText("1012"), "Not defeated!");
    EXPECT_EQ(menu.m_colectionHelper->m_score->text(), std::to_string(Save().maxScore()));
    EXPECT_GE(Save().maxScore(), 700);

    vellomir::StageCollectionManager::I()->OnPushClose();
    EXPECT_FALSE(menu.IsPanelShown(MenuUIManager::Panel::Collection));
    EXPECT_TRUE(menu.m_endButtonHelper->gameObject().activeSelf());
    EXPECT_EQ(Stage().phase(), PHASE::RESULT_END);
    EXPECT_TRUE(vellomir::StageUIManager::I()->parts().m_resultHelper->gameObject().activeSelf());

    // A language chosen since reads in the panel when it opens again.
    Save().language() = 0;
    vellomir::MenuManager::I()->OnPushCollection();
    EXPECT_EQ(CardText("1012"), "倒してないよ！");
    EXPECT_EQ(CardText("1002"), "ジョン\n動くやつ\nTotal 4");
}

}  // namespace
}  // namespace stage_test
