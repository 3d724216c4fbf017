// The bot's report comes from the screen: the result panel's rows, the line over it (stage and
// upgrade levels), the gold total and the dress button's star badge, in every language; the run's
// length by the game clock between its pause button coming up and going.
#include <gtest/gtest.h>

#include <string>

#include "game/bot/RunRecorder.h"
#include "game/bot/ScreenReading.h"
#include "game/hud/StageUIManager.h"
#include "tests/game/stage/StageFixture.h"

namespace stage_test {
namespace {

using vellomir::ReadNumber;

class ResultReading : public StageFixture {
protected:
    vellomir::RunRecorder recorder;

    // Frames with the recorder watching after each, as the play session runs it.
    void Watch(int frames) {
        for (int i = 0; i < frames; ++i) {
            m_game.Frames(1);
            recorder.Observe();
        }
    }
};

TEST_F(ResultReading, TheReportsFiguresAreTheOnesTheResultAndTheEndButtonsShow) {
    Save().starNum() = 5;
    vellomir::StageManager::s_startStageNo = 6;
    Stage().OnPushEnd();
    ASSERT_TRUE(RunUntilPhase(PHASE::START));
    vellomir::StageManager::s_startStageNo = 1;

    recorder.Observe();
    StartRun();
    recorder.Observe();  // the press's frame ends (the press was made between frames)
    // Levels a shop would have sold (set now: at the start an owned item's lesson would stop the run).
    Save().lightDamageLevel() = 4;
    Save().lightSizeLevel() = 2;
    Save().laserSizeLevel() = 1;
    Stage().AddScore(1234, {0, 0, 0});
    Watch(30);
    Stage().SetEnd();
    recorder.Observe();
    const int kills = Stage().EnemyCount();
    for (int i = 0; i < 1500 && recorder.runs().empty(); ++i) Watch(1);
    ASSERT_EQ(recorder.runs().size(), 1u) << "the result was read once the end button showed";

    const vellomir::RunSummary& run = recorder.runs()[0];
    EXPECT_EQ(run.score, 1234);
    EXPECT_EQ(run.kills, kills);
    EXPECT_EQ(run.stage, 6);
    EXPECT_EQ(run.gold, Save().gold());
    EXPECT_EQ(run.stars, 6) << "a scoring run's star is on the badge";
    EXPECT_EQ(run.damageLevel, 4);
    EXPECT_EQ(run.wideLevel, 2);
    EXPECT_EQ(run.laserLevel, 1);
    EXPECT_EQ(run.playTime, Stage().playTime()) << "the bot's watch agrees with the game's";

    // The stage line is in the player's language, and reads the same in each.
    const vellomir::UIResultHelper& panel = *vellomir::StageUIManager::I()->parts().m_resultHelper.Get();
    const char* lines[] = {"ステージ 6", "STAGE 6", "第 6 關", "第 6 关"};
    for (int language = 0; language < 4; ++language) {
        Save().language() = language;
        m_game.Frames(1);
        EXPECT_EQ(panel.m_stageText->text(), lines[language]);
        const std::optional<vellomir::ResultView> shown = vellomir::ReadResult();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->stage, 6);
    }
    EXPECT_EQ(panel.m_levelTexts[0]->text(), "Lv4");
}

TEST_F(ResultReading, ANumberIsTheFirstWholeNumberATextShows) {
    struct Case {
        const char* shown;
        std::optional<std::int64_t> number;
    };
    const Case cases[] = {{"1040G", 1040}, {"Lv5", 5},         {"STAGE 14", 14}, {"第 14 關", 14},
                          {"-20", -20},    {"Lv Max!", std::nullopt}, {"", std::nullopt}};
    for (const Case& c : cases) {
        engine::GameObject& object = engine::GameObject::Create("Text");
        auto& text = object.AddComponent<engine::Text>();
        text.SetText(c.shown);
        EXPECT_EQ(ReadNumber(&text), c.number) << c.shown;
    }
    EXPECT_EQ(ReadNumber(nullptr), std::nullopt);
}

TEST_F(ResultReading, NothingIsReadBeforeTheResultIsComplete) {
    EXPECT_FALSE(vellomir::ReadResult()) << "at the start button";
    StartRun();
    EXPECT_TRUE(vellomir::IsRunShown());
    Stage().AddScore(10, {0, 0, 0});
    Lift(1);
    Stage().SetEnd();
    m_game.Frames(1);
    EXPECT_FALSE(vellomir::IsRunShown());
    ASSERT_TRUE(RunUntilPhase(PHASE::RESULT));
    EXPECT_FALSE(vellomir::ReadResult()) << "mid-reveal the gold total is not up";
}

}  // namespace
}  // namespace stage_test
