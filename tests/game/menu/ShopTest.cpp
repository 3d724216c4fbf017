// The shop in the stage scene: purchases and refusals at the edges (the exact price, the cap, the
// player's language), prices past the Store table, the first wide light and laser, the upgrade
// badge, the refusal message's timer, the close button, and the way from the end buttons and back.
#include <cstdint>
#include <string>

#include "engine/runtime/Runtime.h"
#include "game/hud/StageUIManager.h"
#include "game/hud/UIItemHelper.h"
#include "game/menu/MenuManager.h"
#include "game/menu/MenuUIManager.h"
#include "game/menu/StageShopManager.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/stage/StageFixture.h"

namespace stage_test {
namespace {

using vellomir::MenuManager;
using vellomir::MenuUIManager;
using vellomir::StageShopManager;
using vellomir::UIShopHelper;
using ButtonType = UIShopHelper::ButtonType;
using Panel = MenuUIManager::Panel;

// The highest level the shop sells: a press at 9999 is refused with the cap's message, while one
// at 9998 still buys.
constexpr int MAX = 9999;
// Needs 64 bits: 10^12 is far beyond a 32-bit int, as saved gold can be too.
constexpr std::int64_t PLENTY = 1'000'000'000'000;

class ShopTest : public StageFixture {
protected:
    static StageShopManager& Shop() { return *StageShopManager::I(); }
    static UIShopHelper& Panel() { return *MenuUIManager::I()->m_shopHelper.Get(); }
    // The button array is indexed by the enum's numeric value, so its order must follow
    // ButtonType.
    static const UIShopHelper::ShopButton& Button(ButtonType type) {
        return Panel().m_shopButtons[static_cast<std::size_t>(type)];
    }
    // The raw stored string, not the save object in memory. Comparing it before and after an
    // action shows whether changed data was written; a rewrite of identical data would go
    // unnoticed.
    static std::string Stored() {
        return engine::Runtime::Settings().GetString(std::string(vellomir::SaveDataManager::SaveDataKey));
    }
    static bool IsShortShown(ButtonType type) { return Button(type).Short->gameObject().activeSelf(); }
    // Calls the shop's handlers directly, so these tests need no pointer position or hit test.
    // Laser falls under default.
    static void Press(ButtonType type) {
        switch (type) {
            case ButtonType::Damage: Shop().OnPushShopDamageUp(); break;
            case ButtonType::Light: Shop().OnPushShopWideUp(); break;
            default: Shop().OnPushShopLaserUp(); break;
        }
    }
    // The shop shown on a saved state of this level and gold.
    void OpenWith(ButtonType type, int level, std::int64_t gold) {
        StageShopManager::Level(type) = level;
        Save().gold() = gold;
        // Memory and storage agree from here on, so a Stored() taken after OpenWith is a fair
        // baseline. Level and gold are set first because the panel is shown on them.
        Save().Save(false);
        MenuUIManager::I()->ShowShopMenu(true);
        m_game.Frames(1);
    }
};

// Each row opens the shop one press away from an edge. For the first, the gold is exactly
// Price(Damage, 2): the press must leave 0 gold and level 2, with the row now showing the price of
// level 3. Refused rows must leave level, gold and storage alone and show the message in the
// save's language.
TEST_F(ShopTest, APressBuysExactlyWhatTheGoldCoversAndNeverPastTheCap) {
    struct Case {
        const char* name;
        ButtonType type;
        int level;
        std::int64_t goldOverPrice;  // the gold is the next level's price plus this
        int language;
        bool isBought;
        const char* refusal;
    };
    const Case cases[] = {
        {"gold equal to the price leaves 0", ButtonType::Damage, 1, 0, 1, true, ""},
        {"one gold short", ButtonType::Damage, 1, -1, 1, false, "Short!"},
        {"one short, in Japanese", ButtonType::Light, 0, -1, 0, false, "足りないよ"},
        {"the cap even with gold", ButtonType::Damage, MAX, PLENTY, 1, false, "Lv Max!"},
        {"the cap, in simplified Chinese", ButtonType::Laser, MAX, PLENTY, 3, false, "最大!"},
        {"the last level below the cap", ButtonType::Laser, MAX - 1, 5, 1, true, ""},
        {"an unknown language speaks English", ButtonType::Light, MAX, PLENTY, 7, false, "Lv Max!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // For the rows at the cap this is the price of level 10000, which cannot be bought. Adding
        // PLENTY to it rules out a lack of gold as the reason for the refusal.
        const std::int64_t price = StageShopManager::Price(c.type, c.level + 1);
        Save().language() = c.language;
        OpenWith(c.type, c.level, price + c.goldOverPrice);
        // Taken after OpenWith, whose own save would otherwise count as a change.
        const std::string before = Stored();
        Press(c.type);
        const int level = StageShopManager::Level(c.type);
        if (c.isBought) {
            EXPECT_EQ(level, c.level + 1);
            EXPECT_EQ(Save().gold(), c.goldOverPrice);
            EXPECT_NE(Stored(), before) << "a purchase is saved at once";
            EXPECT_EQ(Button(c.type).Level->text(), std::to_string(c.level + 1));
            // After a purchase the row offers the level after the new one. Bought from 9998, the
            // level is 9999 and the label still gives the price of 10000.
            EXPECT_EQ(Button(c.type).Gold->text(), std::to_string(StageShopManager::Price(c.type, c.level + 2)) + "G");
            EXPECT_FALSE(IsShortShown(c.type));
        } else {
            EXPECT_EQ(level, c.level);
            EXPECT_EQ(Save().gold(), price + c.goldOverPrice);
            EXPECT_EQ(Stored(), before) << "a refusal saves nothing";
            EXPECT_TRUE(IsShortShown(c.type));
            EXPECT_EQ(Button(c.type).Short->text(), c.refusal);
        }
    }
}

// The expected prices keep the rounding of float arithmetic. The damage rows for 1000 and 5000 fit
// 20 × (level − 1)²: 999² × 20 is 19960020, but 4999² is 24990001, above 2^24 where a float holds
// only even integers, so it becomes 24990000 and the price 499800000 instead of 499800020.
// Computing in double or in integers would break such rows.
TEST_F(ShopTest, PastTheStoreTableThePriceComesFromTheFormulaInSinglePrecision) {
    struct Case {
        ButtonType type;
        int level;  // the level bought
        std::int64_t price;
    };
    const Case cases[] = {
        {ButtonType::Damage, 999, 19920260},  {ButtonType::Damage, 1000, 19960020}, {ButtonType::Damage, 5000, 499800000},
        {ButtonType::Light, 999, 21966080},   {ButtonType::Light, 1000, 22008020},  {ButtonType::Light, 5000, 509848000},
        {ButtonType::Laser, 999, 21966080},   {ButtonType::Laser, 1000, 22008020},  {ButtonType::Laser, 5000, 509848000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " to level " + std::to_string(c.level));
        // Opens one level below the one bought, with 7 gold to spare, so a charge that differs
        // from the label by even 1 shows up in the remainder.
        OpenWith(c.type, c.level - 1, c.price + 7);
        EXPECT_EQ(Button(c.type).Gold->text(), std::to_string(c.price) + "G");
        Press(c.type);
        EXPECT_EQ(StageShopManager::Level(c.type), c.level);
        EXPECT_EQ(Save().gold(), 7);
    }
}

TEST_F(ShopTest, TheFirstItemLevelShowsItsHudButtonAndItsLessonOnce) {
    struct Case {
        ButtonType type;
        vellomir::FreeTutorialId lesson;
        // A plain function pointer, which the captureless lambdas below convert to; the HUD is
        // looked up at each call.
        const engine::Ref<vellomir::UIItemHelper>& (*hudButton)();
    };
    const Case cases[] = {
        {ButtonType::Light, vellomir::FreeTutorialId::ShopWide,
         []() -> const engine::Ref<vellomir::UIItemHelper>& { return vellomir::StageUIManager::I()->parts().m_wideItemHelper; }},
        {ButtonType::Laser, vellomir::FreeTutorialId::ShopLaser,
         []() -> const engine::Ref<vellomir::UIItemHelper>& { return vellomir::StageUIManager::I()->parts().m_laserItemHelper; }},
    };
    vellomir::TutorialManager& tutorial = *vellomir::TutorialManager::I();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.lesson));
        // Also shows that buying the wide light in the first round did not bring up the laser's
        // button.
        ASSERT_FALSE(c.hudButton()->gameObject().activeSelf()) << "no item owned, no button";
        OpenWith(c.type, 0, PLENTY);
        Press(c.type);
        EXPECT_EQ(StageShopManager::Level(c.type), 1);
        EXPECT_TRUE(c.hudButton()->gameObject().activeSelf());
        // Fatal on failure, because the next line dereferences the current tutorial.
        ASSERT_TRUE(tutorial.IsOpen());
        EXPECT_EQ(tutorial.nowTutorial()->tutorialId(), static_cast<int>(c.lesson));
        tutorial.Close();
        // Read only after the close, so the test does not settle whether opening or closing the
        // lesson sets the flag.
        EXPECT_EQ(Save().GetFreeTutorialId(c.lesson), 1);
        // The same open shop and the remaining gold serve for level 2, so the only thing that
        // differs is that the lesson has been seen.
        Press(c.type);
        EXPECT_EQ(StageShopManager::Level(c.type), 2);
        EXPECT_FALSE(tutorial.IsOpen()) << "the lesson shows once";
    }
}

// The rule is read from level and gold in memory; no panel is opened and nothing is saved. At the
// cap it stays false however much gold there is.
TEST_F(ShopTest, TheBadgeIsUpExactlyWhenTheNextDamageLevelIsAffordable) {
    struct Case {
        int level;
        std::int64_t goldOverPrice;
        bool isUp;
    };
    const Case cases[] = {{1, -1, false}, {1, 0, true}, {MAX - 1, 0, true}, {MAX - 1, -1, false}, {MAX, PLENTY, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " with " + std::to_string(c.goldOverPrice));
        Save().lightDamageLevel() = c.level;
        Save().gold() = StageShopManager::Price(ButtonType::Damage, c.level + 1) + c.goldOverPrice;
        EXPECT_EQ(Shop().IsDamageUp(), c.isUp);
    }
}

// With no gold both presses are refused. The second check comes 75 frames after the first refusal,
// when a timer left running from it would already have hidden the new message. The last comes 65
// frames after the second refusal, so a message lasts between 45 and 65 frames.
TEST_F(ShopTest, OneRefusalMessageAtATimeAndANewOneRestartsTheSecond) {
    OpenWith(ButtonType::Damage, 1, 0);
    Press(ButtonType::Damage);
    m_game.Frames(30);
    Press(ButtonType::Light);
    EXPECT_FALSE(IsShortShown(ButtonType::Damage));
    EXPECT_TRUE(IsShortShown(ButtonType::Light));
    m_game.Frames(45);  // 1.25 s after the first, 0.75 s after the second
    EXPECT_TRUE(IsShortShown(ButtonType::Light));
    m_game.Frames(20);
    EXPECT_FALSE(IsShortShown(ButtonType::Light));
}

TEST_F(ShopTest, CloseWithoutACallbackDoesNothingAndSavesNothing) {
    OpenWith(ButtonType::Damage, 1, 100);
    // Clears the callbacks the stage scene had set, leaving the close button with nothing to call.
    Shop().Setup(nullptr, nullptr, nullptr, nullptr);
    Save().gold() = 5;  // changed in memory only
    const std::string before = Stored();
    Panel().m_closeButton->Click();
    EXPECT_TRUE(MenuUIManager::I()->IsPanelShown(Panel::Shop));
    EXPECT_EQ(Stored(), before);

    int closes = 0;
    // With a callback the same click must call it once, hide the panel and write the 5 gold that
    // was so far only in memory.
    MenuManager::I()->SetupShop([&closes] { ++closes; }, nullptr, nullptr, nullptr);
    Panel().m_closeButton->Click();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(MenuUIManager::I()->IsPanelShown(Panel::Shop));
    EXPECT_NE(Stored(), before) << "closing saves";
}

TEST_F(ShopTest, AfterARunTheShopOpensFromTheEndButtonsAndClosesBackToTheResult) {
    StartRun();
    Stage().AddScore(5000, {0, 0, 0});
    Lift(1);
    Stage().SetEnd();
    ASSERT_TRUE(RunUntilPhase(PHASE::RESULT_END));
    m_game.Frames(90);
    MenuUIManager& menu = *MenuUIManager::I();
    const vellomir::UIEndButtonHelper& row = *menu.m_endButtonHelper.Get();
    ASSERT_TRUE(row.gameObject().activeSelf());
    // The menu's badge flag must agree with the shop's rule as the end buttons appear.
    EXPECT_EQ(menu.isShopUp(), Shop().IsDamageUp());
    ASSERT_TRUE(menu.isShopUp()) << "5000 gold covers the second damage level";

    row.m_shopButton->Click();
    EXPECT_EQ(Stage().phase(), PHASE::SHOP);
    EXPECT_TRUE(menu.IsPanelShown(Panel::Shop));
    EXPECT_FALSE(row.gameObject().activeSelf());
    EXPECT_EQ(Panel().m_goldText->text(), std::to_string(Save().gold()));

    // Buying damage until the badge's rule says no more; the gold total follows each purchase.
    while (Shop().IsDamageUp()) Button(ButtonType::Damage).Button->Click();
    EXPECT_EQ(Panel().m_goldText->text(), std::to_string(Save().gold()));
    Panel().m_closeButton->Click();
    EXPECT_FALSE(menu.IsPanelShown(Panel::Shop));
    EXPECT_EQ(Stage().phase(), PHASE::END);
    EXPECT_TRUE(row.gameObject().activeSelf());
    // It was true before the shop opened, so the close has to refresh it; the loop above ended
    // only once the rule had turned false.
    EXPECT_FALSE(menu.isShopUp());
    EXPECT_TRUE(vellomir::StageUIManager::I()->parts().m_resultHelper->gameObject().activeSelf());
}

}  // namespace
}  // namespace stage_test
