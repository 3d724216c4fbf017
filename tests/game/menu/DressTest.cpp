// The dresses in the stage scene: the panel's rows, the pick rule (buy with stars, wear, miss), the
// worn dress reaching the light's pattern and cone, the dress view's light and its return, and
// saving on close.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/light/StageLightManager.h"
#include "game/menu/MenuManager.h"
#include "game/menu/StageDressManager.h"
#include "game/tuning/StageParamManager.h"
#include "tests/game/stage/StageFixture.h"

namespace stage_test {
namespace {

using vellomir::MenuManager;
using vellomir::MenuUIManager;
using vellomir::StageDressManager;
using vellomir::StageLightManager;
using vellomir::UIDressHelper;
using vellomir::UIDressItem;

// Both accessors ask the singletons at each call instead of keeping a reference, because a test
// may launch the scene again between two uses.
UIDressHelper& Panel() { return *MenuUIManager::I()->m_dressHelper.Get(); }
StageLightManager& Light() { return *StageLightManager::I(); }

// A light without a pattern has a null cookie; the word "none" lets it be compared like any path.
std::string CookieOf(const engine::SpotLight& light) { return light.cookie() ? light.cookie()->path() : "none"; }
// The cone expected in play: the normal angle, kept in tenths of a degree, times the dress's
// factor. Dress 2 has 0.8, so 40 degrees become 32. The index is not checked, so pass only numbers
// inside the table.
float AngleOf(int dressNo) {
    return vellomir::StageParamManager::I()->LIGHT_ANGLE_NORMAL() / 10.0f * StageDressManager::LightAngleTable[dressNo];
}

// FindItem returns the row that holds a dress and writes the dress's place in that row to its
// second argument. That place indexes the row's parallel arrays of buttons, pictures, frames and
// labels.
class DressTest : public StageFixture {
protected:
    // A finger's press on dress id in the panel, on its page.
    static void Press(int id) {
        Panel().ShowPage(Panel().PageOf(id));
        int no = 0;
        UIDressItem* row = Panel().FindItem(id, no);
        // A fatal assertion leaves only this function, so after a failure here the calling test
        // still runs its own expectations.
        ASSERT_NE(row, nullptr) << "dress " << id << " is not listed";
        row->m_buttons[static_cast<std::size_t>(no)]->Click();
    }
    // Also false for a dress that is not listed, so a false result alone does not prove that the
    // dress is owned.
    static bool IsLocked(int id) {
        int no = 0;
        UIDressItem* row = Panel().FindItem(id, no);
        return row && row->IsLocked(no);
    }
    static bool IsFramed(int id) {
        int no = 0;
        UIDressItem* row = Panel().FindItem(id, no);
        return row && row->m_selects[static_cast<std::size_t>(no)]->gameObject().activeSelf();
    }
    // A finished run (one star), its result paid out, and the dress panel opened from the end buttons.
    void OpenAfterARun() {
        FinishRun(100);
        MenuManager::I()->OnPushDress();
        ASSERT_EQ(Stage().phase(), PHASE::DRESS);
    }
    // Goes through the button rather than hiding the panel, because the callback behind it is what
    // saves the pick and returns the stage to its end phase.
    static void Close() { Panel().m_closeButton->Click(); }
};

TEST_F(DressTest, PicksBuyWithStarsWearAndMissWithoutChangingAnything) {
    MenuManager::I()->OnPushDress();
    // A new save owns only dress 0 and no event dress: the 18 regular rows (the event groups keep
    // their slots empty).
    EXPECT_EQ(Panel().itemCount(), 2 + 1 + 18);
    EXPECT_EQ(Panel().PageCount(), 4);
    EXPECT_FALSE(IsLocked(0));
    EXPECT_TRUE(IsFramed(0));
    int no = 0;
    EXPECT_EQ(Panel().FindItem(54, no), nullptr) << "an event dress nobody owns is not listed";

    struct Case {
        const char* name;
        int stars, id;
        int starsAfter, wornAfter;
        bool ownedAfter;
    };
    // The order matters: the stars are set afresh for each case, but owned and worn dresses carry
    // over. Dress 30 costs 15, so 14 stars are refused and left alone, while 15 go down to 0. The
    // last case relies on that purchase: 30 is put on again and the 3 stars stay.
    const Case cases[] = {
        {"the worn dress again", 0, 0, 0, 0, true},
        {"too few stars", 0, 1, 0, 0, false},
        {"one star short of a dearer one", 14, 30, 14, 0, false},
        {"exactly enough", 15, 30, 0, 30, true},
        {"a price of 1 with more", 4, 1, 3, 1, true},
        {"an owned one costs nothing", 3, 30, 3, 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save().starNum() = c.stars;
        Press(c.id);
        EXPECT_EQ(Save().starNum(), c.starsAfter);
        EXPECT_EQ(Save().dressNo(), c.wornAfter);
        EXPECT_EQ(Save().dressItemOpen()[c.id] != 0, c.ownedAfter);
        EXPECT_EQ(IsLocked(c.id), !c.ownedAfter) << "a bought dress shows its pattern at once";
        EXPECT_TRUE(IsFramed(c.wornAfter));
        EXPECT_EQ(IsFramed(c.id), c.id == c.wornAfter);
        // The test writes the stars straight into the save, behind the panel's back, so the label
        // is only expected to agree after a purchase.
        if (c.stars != c.starsAfter) EXPECT_EQ(Panel().m_dressText->text(), std::to_string(c.starsAfter));
    }
}

TEST_F(DressTest, ChoosingADressPopsItsPictureAndItComesBackToRest) {
    MenuManager::I()->OnPushDress();
    int no = 0;
    UIDressItem* row = Panel().FindItem(0, no);
    ASSERT_NE(row, nullptr);
    const auto scale = [&] { return row->m_images[static_cast<std::size_t>(no)]->transform().localScale().x; };
    Press(0);  // the worn one again: it pops all the same
    // Starts at the resting scale, so a picture that never moves fails the lower bound. The peak
    // has to fall within the first six frames, and after twelve more the scale must be exactly 1
    // again, with no remainder left to build up over repeated presses.
    float highest = 1.0f;
    for (int frame = 0; frame < 6; ++frame) {
        m_game.Frames(1);
        highest = std::max(highest, scale());
    }
    EXPECT_GT(highest, 1.15f);
    EXPECT_LE(highest, 1.3f);
    m_game.Frames(12);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

TEST_F(DressTest, TheWornDressReachesTheLightsPatternAndConeAndTheViewGivesBackTheRunsDress) {
    // Dresses 7 and 12 are owned beforehand and dress 2 is not, so the cases below cover both
    // wearing an owned dress and buying one with the single star.
    Save().dressItemOpen()[7] = 1;
    Save().dressItemOpen()[12] = 1;
    OpenAfterARun();
    engine::SpotLight& bg = *Light().m_bgLight;
    EXPECT_TRUE(bg.gameObject().activeSelf());
    EXPECT_EQ(glm::vec3(bg.transform().localPosition()), StageLightManager::DressMenuPos);
    EXPECT_EQ(CookieOf(bg), "none") << "dress 0 shines plain";

    struct Case {
        int id;
        const char* cookie;
    };
    // Dress 2 has to stay last: it is the one still worn when the panel closes, and the next run
    // is checked against it.
    for (const Case c : {Case{7, "Textures/Light/07"}, Case{12, "Textures/Light/12"}, Case{2, "Textures/Light/02"}}) {
        SCOPED_TRACE(c.id);
        Save().starNum() = 1;
        Press(c.id);
        EXPECT_EQ(CookieOf(*Light().m_light), c.cookie);
        EXPECT_EQ(CookieOf(bg), c.cookie);
        EXPECT_FLOAT_EQ(Light().m_light->spotAngle(), AngleOf(c.id));
        EXPECT_FLOAT_EQ(bg.spotAngle(), AngleOf(c.id));
    }
    Close();
    // Back in the phase the panel was opened from, so the end button can lead on to the next run.
    EXPECT_EQ(Stage().phase(), PHASE::END);
    EXPECT_FALSE(MenuUIManager::I()->IsPanelShown(MenuUIManager::Panel::Dress));
    EXPECT_FALSE(bg.gameObject().activeSelf());
    EXPECT_EQ(CookieOf(bg), "none") << "closing gives back the dress the run ended in";

    // The next run wears the chosen dress (its cone by StartStage; the hit area stays dress 0's).
    Stage().OnPushEnd();
    ASSERT_TRUE(RunUntilPhase(PHASE::START));
    StartRun();
    EXPECT_EQ(CookieOf(*Light().m_light), "Textures/Light/02");
    // Compares the resting cone rather than the light's current angle, which pulses while a ghost
    // is being hit.
    EXPECT_FLOAT_EQ(Light().angleDefault(), AngleOf(2));
}

TEST_F(DressTest, ClosingSavesThePickAndAPickLeftOpenIsNotSaved) {
    OpenAfterARun();
    const int stars = Save().starNum();
    // Without a star the press would buy nothing, and the check that the pick was lost would pass
    // for the wrong reason.
    ASSERT_GE(stars, 1);
    Press(1);
    m_game.Launch(vellomir::SceneId::Stage);  // the process ends with the panel still open
    ASSERT_TRUE(RunUntilPhase(PHASE::START));
    EXPECT_EQ(Save().dressNo(), 0);
    EXPECT_EQ(Save().dressItemOpen()[1], 0);

    // The same steps again with one difference, the close before the launch, so the saving can be
    // put down to closing alone.
    OpenAfterARun();
    Press(1);
    Close();
    m_game.Launch(vellomir::SceneId::Stage);
    ASSERT_TRUE(RunUntilPhase(PHASE::START));
    EXPECT_EQ(Save().dressNo(), 1);
    EXPECT_EQ(Save().dressItemOpen()[1], 1);
    StartRun();
    EXPECT_EQ(CookieOf(*Light().m_light), "Textures/Light/01") << "the next scene's run wears the saved dress";
}

TEST_F(DressTest, AnOwnedEventDressListsItsRowWithTheOthersEndedAndCannotBePressedInto) {
    Save().dressItemOpen()[58] = 1;  // the second event group's middle one
    // The rows are built from the owned flags at set-up, so a flag written afterwards needs
    // another one. Passing null also leaves the panel without a close callback, which the end of
    // this test relies on.
    MenuManager::I()->SetupDress(nullptr, nullptr);
    MenuManager::I()->OnPushDress();
    EXPECT_EQ(Panel().itemCount(), 2 + 1 + 18) << "set up again from nothing, not added to the first rows";
    int no = 0;
    UIDressItem* row = Panel().FindItem(58, no);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Panel().PageOf(58), 0) << "the event rows come first";
    EXPECT_FALSE(row->IsLocked(no));
    EXPECT_TRUE(row->m_limited[0] && !row->m_limited[0]->gameObject().activeSelf());
    // Dress 58 is the middle one of its row, so place 0 is dress 57, which is not owned.
    EXPECT_TRUE(row->m_end[0]->gameObject().activeSelf()) << "57 is no longer offered";
    EXPECT_FALSE(row->m_buttons[0]->interactable());
    EXPECT_EQ(Panel().FindItem(61, no), nullptr) << "the group's other row holds nothing owned";
    // Stars in hand make the unchanged count below meaningful: with none, nothing could have been
    // spent anyway.
    Save().starNum() = 10;
    Press(57);
    EXPECT_EQ(Save().starNum(), 10);
    EXPECT_EQ(Save().dressItemOpen()[57], 0);
    // Without a close callback the close button does nothing (and saves nothing).
    Close();
    EXPECT_TRUE(MenuUIManager::I()->IsPanelShown(MenuUIManager::Panel::Dress));
}

TEST_F(DressTest, GroupsAddedWithoutARebuildStopAtTheTwoHundredSlots) {
    const std::span<const int> opens(Save().dressItemOpen());
    // 21 slots plus nine builds of 18 make 183. The tenth would reach 201, so it has to stop
    // partway through its rows, and the last two builds find no room at all.
    for (int build = 0; build < 12; ++build)  // 21 slots taken at set-up, 18 a build
        Panel().Setup(StageDressManager::DefaultDressItemNum, 0, 0, opens, StageDressManager::openStarNums,
                      UIDressHelper::LIMITED_NONE, nullptr);
    EXPECT_EQ(Panel().itemCount(), UIDressHelper::ItemNum);
    MenuManager::I()->SetupDress(nullptr, nullptr);
    EXPECT_EQ(Panel().itemCount(), 2 + 1 + 18) << "a set-up starts again from nothing";
}

TEST(DressTables, ThePreviewConeIsFortyFiveTimesTheFactorAndOneOutsideTheTable) {
    // The table covers 0 to 62, so -1 and 63 test both edges and fall back to a factor of 1.
    // Inside it, 0.8 gives 36 degrees and 1.2 gives 54.
    for (const auto& [id, angle] : {std::pair{-1, 45.0f}, {0, 45.0f}, {2, 45.0f * 0.8f}, {62, 45.0f * 1.2f}, {63, 45.0f}}) {
        SCOPED_TRACE(id);
        EXPECT_FLOAT_EQ(StageDressManager::PreviewAngle(id), angle);
    }
    EXPECT_EQ(StageDressManager::LoadPattern(0), nullptr) << "dress 0 wears no pattern";
}

}  // namespace
}  // namespace stage_test
