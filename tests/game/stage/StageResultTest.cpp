// The end of a run: the result reveal with its skip and new-best styles, the payout with the flying
// number and the count-up, the records, presents, and the end-button row's tutorial locks.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/base/PGColor.h"
#include "game/hud/StageUIManager.h"
#include "game/menu/MenuUIManager.h"
#include "game/services/HouseAdService.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/stage/StageFixture.h"

namespace stage_test {
namespace {

using vellomir::StageManager;
using vellomir::StageUIManager;
using vellomir::UIResultHelper;

UIResultHelper& Result() { return *StageUIManager::I()->parts().m_resultHelper.Get(); }
bool Shown(const engine::Ref<engine::Text>& text) { return text && text->gameObject().activeInHierarchy(); }
std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text() : "?"; }

class ResultTest : public StageFixture {
protected:
    // Ends a run with the given score (the light's hits do nothing) and waits for the reveal.
    void EndRunWithScore(std::int64_t score) {
        StartRun();
        if (score > 0) Stage().AddScore(static_cast<int>(score), {0, 0, 0});
        Lift(1);
        Stage().SetEnd();
        ASSERT_TRUE(RunUntilPhase(PHASE::RESULT));
    }
    // A run from stage 6 whose result earns a present, paid out; returns the present.
    std::int64_t EarnPresent() {
        StageManager::s_startStageNo = 6;
        Stage().OnPushEnd();
        EXPECT_TRUE(RunUntilPhase(PHASE::START));
        Save().presentGetTimeTick() = 0;
        EndRunWithScore(500);
        EXPECT_TRUE(RunUntilPhase(PHASE::RESULT_END));
        m_game.Frames(60);
        StageManager::s_startStageNo = 1;
        return Stage().presentGold();
    }
};

// The four rows appear one after another; each skip state gives its own times (seconds after
// SetResult, at 60 frames a second).
TEST_F(ResultTest, RowsAppearOneAfterAnotherAndTheSkipSpeedsThemUpThenShowsThemAll) {
    struct Case {
        const char* name;
        std::vector<int> skipFrames;  // frames after SetResult at which the skip is pressed
        std::vector<float> rowTimes;  // kill, combo, bonus, score
        float endTime;
    };
    const Case cases[] = {
        {"no skip", {}, {0.4f, 0.7f, 1.0f, 1.6f}, 1.8f},
        {"one skip in the first wait", {6}, {0.4f, 0.5f, 0.6f, 0.8f}, 0.867f},
        {"two skips", {6, 12}, {0.2f, 0.2f, 0.2f, 0.2f}, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageUIManager& hud = *StageUIManager::I();
        hud.ShowResultMenu(true);
        hud.SetResult(10, 1, 2, 3, false, false, false, false);
        const float start = engine::Time::time();
        const engine::Ref<engine::Text>* titles[] = {&Result().m_killText.m_title, &Result().m_comboText.m_title,
                                                     &Result().m_bonusText.m_title, &Result().m_scoreText.m_title};
        std::vector<float> seen(4, -1.0f);
        float end = -1.0f;
        for (int frame = 1; frame <= 150 && end < 0.0f; ++frame) {
            for (int skip : c.skipFrames)
                if (frame == skip) hud.SkipResult();
            m_game.Frames(1);
            for (int row = 0; row < 4; ++row)
                if (seen[row] < 0.0f && Shown(*titles[row])) seen[row] = engine::Time::time() - start;
            if (hud.IsResultEnd()) end = engine::Time::time() - start;
        }
        for (int row = 0; row < 4; ++row) EXPECT_NEAR(seen[row], c.rowTimes[row], 1.5f / 60.0f) << "row " << row;
        EXPECT_NEAR(end, c.endTime, 1.5f / 60.0f);
        EXPECT_FALSE(Result().m_skipButton->gameObject().activeSelf());
    }
}

TEST_F(ResultTest, ANewBestShowsOnlyTheBestStyleAndATieIsNoBest) {
    Save().maxScore() = 150;
    Save().maxEnemyCount() = 0;
    Save().maxCombo() = 0;
    StartRun();
    Stage().AddScore(150, {0, 0, 0});  // ties the record
    for (int kill = 0; kill < 5; ++kill) Stage().AddCombo({0, 0, 0});
    Lift(1);
    Stage().SetEnd();
    ASSERT_TRUE(RunUntilPhase(PHASE::RESULT_END));
    const UIResultHelper& result = Result();
    EXPECT_TRUE(Shown(result.m_scoreText.m_number));
    EXPECT_FALSE(Shown(result.m_scoreText.m_best));
    EXPECT_FALSE(Shown(result.m_scoreBestMoji));
    EXPECT_EQ(TextOf(result.m_scoreText.m_number), "150");
    // The combo beats its record: only the best style, and the second layer has the value too.
    EXPECT_FALSE(Shown(result.m_comboText.m_number));
    EXPECT_TRUE(Shown(result.m_comboText.m_best));
    EXPECT_EQ(TextOf(result.m_comboText.m_best), "4");  // shown one less than the chain
    EXPECT_EQ(TextOf(result.m_comboText.m_best2), "4");
    EXPECT_EQ(Save().maxCombo(), 5);                      // kept raw
    EXPECT_EQ(Save().maxScore(), 150);
}

TEST_F(ResultTest, TheFlyingNumberLandsByItsDigitsAndTheTotalCountsUpWithTheRemainderLast) {
    struct Case {
        std::int64_t gold;
        float endX;
    };
    for (const Case& c : {Case{1, 190.0f}, Case{50, 178.0f}, Case{1000, 154.0f}, Case{1234, 154.0f}}) {
        EXPECT_FLOAT_EQ(StageManager::GoldAnimEndPos(c.gold).x, c.endX) << c.gold;
        EXPECT_FLOAT_EQ(StageManager::GoldAnimEndPos(c.gold).y, -235.0f);
    }

    const std::int64_t gold = Save().gold();
    EndRunWithScore(1000);
    ASSERT_TRUE(RunUntilPhase(PHASE::RESULT_END));
    EXPECT_EQ(Save().gold(), gold + 1000);  // saved before the animation
    engine::GameObject& flying = *Result().m_goldAnimRoot.Get();
    std::vector<std::int64_t> totals;
    bool flew = false;
    glm::vec3 landed{0.0f};
    for (int frame = 0; frame < 90; ++frame) {
        m_game.Frames(1);
        if (flying.activeSelf()) {
            flew = true;
            landed = flying.transform().localPosition();
        }
        const std::int64_t shown = std::stoll(TextOf(Result().m_goldText));
        if (totals.empty() || totals.back() != shown) totals.push_back(shown);
    }
    EXPECT_TRUE(flew);
    EXPECT_NEAR(landed.x, 154.0f, 0.01f);
    EXPECT_NEAR(landed.y, -235.0f, 0.01f);
    ASSERT_EQ(totals.size(), 17u);  // before, 15 steps of 66, the exact total
    for (std::size_t step = 1; step <= 15; ++step) EXPECT_EQ(totals[step], gold + 66 * static_cast<std::int64_t>(step));
    EXPECT_EQ(totals.back(), gold + 1000);
    EXPECT_EQ(Stage().score(), 0);
}

// The payout refreshes the menu's figures too: the shop's gold and the dress panel's stars.
TEST_F(ResultTest, ThePayoutShowsTheSavedGoldAndStarsInTheMenu) {
    vellomir::MenuUIManager& menu = *vellomir::MenuUIManager::I();
    menu.SetDress(0);
    Save().starNum() = 7;
    EndRunWithScore(1000);
    ASSERT_TRUE(RunUntilPhase(PHASE::RESULT_END));
    m_game.Frames(1);
    EXPECT_EQ(TextOf(menu.m_dressHelper->m_dressText), std::to_string(Save().starNum()));
}

TEST_F(ResultTest, AScoreBelowFifteenIsPaidWithoutTheFlight) {
    const std::int64_t gold = Save().gold();
    EndRunWithScore(14);
    ASSERT_TRUE(RunUntilPhase(PHASE::RESULT_END));
    m_game.Frames(1);
    EXPECT_FALSE(Result().m_goldAnimRoot->activeSelf());
    EXPECT_EQ(TextOf(Result().m_goldText), std::to_string(gold + 14));
    EXPECT_EQ(Stage().score(), 0);
}

TEST_F(ResultTest, APresentIsAboutThreeTimesTheScore) {
    EXPECT_EQ(StageManager::PresentGold(1000, 0), 2950);
    EXPECT_EQ(StageManager::PresentGold(1000, 9), 3040);
    EXPECT_EQ(StageManager::PresentGold(7, 5), 21);  // truncated toward zero
}

// The four conditions of a present; the interval runs from the last present earned.
TEST_F(ResultTest, APresentNeedsTheShopLessonStageSixTenMinutesAndAScore) {
    struct Case {
        const char* name;
        int startStage;
        int tutorialId;
        double secondsSinceLast;
        std::int64_t score;
        bool isPresent;
    };
    const int done = static_cast<int>(vellomir::TutorialId::SecondEnd);
    const int beforeShopEnd = static_cast<int>(vellomir::TutorialId::ShopEnd) - 1;
    const Case cases[] = {
        {"all four", 6, done, 601.0, 500, true},
        {"stage five", 5, done, 601.0, 500, false},
        {"nine minutes", 6, done, 540.0, 500, false},
        {"score zero", 6, done, 601.0, 0, false},
        {"shop lesson not done", 6, beforeShopEnd, 601.0, 500, false},  // last: it leaves a lesson open
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageManager::s_startStageNo = c.startStage;
        Stage().OnPushEnd();
        ASSERT_TRUE(RunUntilPhase(PHASE::START));
        Save().userTutorialId() = c.tutorialId;
        Save().presentGetTimeTick() = StageManager::LocalNowTicks() - static_cast<std::int64_t>(c.secondsSinceLast * 1e7);
        StartRun();
        if (c.score > 0) Stage().AddScore(static_cast<int>(c.score), {0, 0, 0});
        Lift(1);
        Stage().SetEnd();
        ASSERT_TRUE(RunUntilPhase(PHASE::RESULT_END));
        m_game.Frames(60);
        if (c.isPresent) {
            EXPECT_GE(Stage().presentGold(), 1475);
            EXPECT_TRUE(StageUIManager::I()->parts().m_presentButton->activeSelf());
        } else {
            EXPECT_EQ(Stage().presentGold(), 0);
        }
    }
    StageManager::s_startStageNo = 1;
}

TEST_F(ResultTest, APresentClosedUnwatchedStaysUntilTheReturnToTheStart) {
    const std::int64_t present = EarnPresent();
    ASSERT_GT(present, 0);
    Stage().OnPushPresent();
    EXPECT_TRUE(StageUIManager::I()->parts().m_movieButtonHelper->gameObject().activeSelf());
    EXPECT_EQ(TextOf(StageUIManager::I()->parts().m_movieButtonHelper->m_presentGold), "GET GOLD!!\n" + std::to_string(present));
    Stage().OnPushMovieClose();
    EXPECT_EQ(Stage().presentGold(), present);
    EXPECT_TRUE(StageUIManager::I()->parts().m_presentButton->activeSelf());
    Stage().OnPushEnd();
    ASSERT_TRUE(RunUntilPhase(PHASE::START));
    EXPECT_EQ(Stage().presentGold(), 0);
}

TEST_F(ResultTest, TheEndButtonRowFollowsTheTutorialLocks) {
    EndRunWithScore(100);
    ASSERT_TRUE(RunUntilPhase(PHASE::RESULT_END));
    m_game.Frames(60);
    vellomir::MenuUIManager& menu = *vellomir::MenuUIManager::I();
    const vellomir::UIEndButtonHelper& row = *menu.m_endButtonHelper.Get();
    auto on = [](const engine::Ref<engine::Button>& button) { return button->enabled(); };
    const engine::Ref<engine::Button>* buttons[] = {&row.m_missionButton, &row.m_retryButton,  &row.m_shopButton,
                                                    &row.m_settingButton, &row.m_shareButton,  &row.m_reviewButton,
                                                    &row.m_collectionButton, &row.m_dressButton};
    for (const auto* button : buttons) EXPECT_TRUE(on(*button)) << (*button)->gameObject().name();
    menu.SetRetStage();
    for (const auto* button : buttons) EXPECT_EQ(on(*button), button == &row.m_retryButton) << (*button)->gameObject().name();
    EXPECT_EQ(row.m_shopButton->gameObject().GetComponent<engine::Image>()->color(), vellomir::PGColor::ButtonDisableColor);
    menu.SetSecondEnd();
    for (const auto* button : buttons) EXPECT_TRUE(on(*button));
    // After the first play only the shop leads on (its lesson then brings retry back).
    menu.OneGameEndStart();
    for (const auto* button : buttons) EXPECT_EQ(on(*button), button == &row.m_shopButton) << (*button)->gameObject().name();
}

// After 180 s of play the return to the start waits for an advertisement: the "video" placement
// first, then an interstitial; one that never reports back is given up after the time-out.
TEST_F(ResultTest, AdvertisementsBetweenRunsAlternateAndAnUnansweredOneTimesOut) {
    using vellomir::HouseAdService;
    StageManager::s_IsInterstitial = false;
    std::vector<HouseAdService::Kind> shown;
    HouseAdService::SetAnswer(std::nullopt);
    HouseAdService::SetPresenter([&shown](HouseAdService::Kind kind, std::function<void(HouseAdService::Outcome)> onClosed) {
        shown.push_back(kind);
        onClosed(HouseAdService::Outcome::Watched);
    });
    // The way back may wait for real time (the time-out), which headless frames outrun.
    auto playLong = [this, &shown](int maxReturnFrames = 600) {
        StartRun();
        Touch(1 + 1201);  // the time limit's 20 s; ten such runs pass the 180 s
        Lift(1);
        ASSERT_TRUE(RunUntilPhase(PHASE::RESULT_END));
        Stage().OnPushEnd();
        ASSERT_TRUE(RunUntilPhase(PHASE::START, maxReturnFrames)) << "ads shown: " << shown.size();
    };
    for (int run = 0; run < 10; ++run) playLong();
    EXPECT_EQ(shown, std::vector<HouseAdService::Kind>{HouseAdService::Kind::Placement});
    for (int run = 0; run < 9; ++run) playLong();
    EXPECT_EQ(shown, (std::vector<HouseAdService::Kind>{HouseAdService::Kind::Placement, HouseAdService::Kind::Interstitial}));

    // A service that never answers: the return waits out the time-out, then goes on.
    HouseAdService::SetPresenter(nullptr);
    HouseAdService::SetAnswer(HouseAdService::Answer::Silent);
    StageManager::s_adsWaitTimeout = 0.05;
    {
        engine::LogCapture log;
        for (int run = 0; run < 9; ++run) playLong(1'000'000);
        int warnings = 0;
        for (const auto& line : log.Lines())
            if (line.level == engine::LogLevel::Warning && line.text.find("advertisement") != std::string::npos) ++warnings;
        EXPECT_EQ(warnings, 1);
    }
    StageManager::s_adsWaitTimeout = 30.0;
    HouseAdService::SetAnswer(HouseAdService::Answer::Reward);
    EXPECT_EQ(Stage().phase(), PHASE::START);
}

TEST_F(ResultTest, TheMovieRewardPaysThePresentAndAFailureForfeitsIt) {
    using vellomir::HouseAdService;
    for (auto answer : {HouseAdService::Answer::Reward, HouseAdService::Answer::Fail}) {
        HouseAdService::SetAnswer(answer);
        const std::int64_t present = EarnPresent();
        ASSERT_GT(present, 0);
        const std::int64_t gold = Save().gold();
        Stage().OnPushPresent();
        Stage().OnPushMovie();
        m_game.Frames(60);
        EXPECT_EQ(Save().gold(), answer == HouseAdService::Answer::Reward ? gold + present : gold);
        EXPECT_EQ(Stage().presentGold(), 0);
        EXPECT_FALSE(StageUIManager::I()->parts().m_presentButton->activeSelf());
    }
    HouseAdService::SetAnswer(HouseAdService::Answer::Reward);
}

}  // namespace
}  // namespace stage_test
