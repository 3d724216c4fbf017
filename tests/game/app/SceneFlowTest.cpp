// The application frame from launch: the start routine, the consent question, the scene changes
// through the loading scene with their fades and loading icon, frame by frame.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "game/app/App.h"
#include "game/app/FadeManager.h"
#include "game/app/LoadingManager.h"
#include "game/app/SceneBase.h"
#include "game/app/SceneManager.h"
#include "game/scenes/TitleScene.h"
#include "game/save/SaveDataManager.h"
#include "game/services/Production.h"
#include "game/sound/SoundManager.h"
#include "support/GameHarness.h"
#include "tests/game/app/RecordingPlatform.h"

namespace vellomir {
namespace {

using testing_support::GameHarness;

const char* FadeName(FadeManager::State state) {
    switch (state) {
    case FadeManager::State::None: return "None";
    case FadeManager::State::FadeOut: return "FadeOut";
    case FadeManager::State::Fading: return "Fading";
    case FadeManager::State::FadeIn: return "FadeIn";
    }
    return "?";
}

// What could be told apart after each frame, kept as "frame what=value" whenever it changed.
class Timeline {
public:
    void Observe() {
        std::uint64_t frame = engine::Time::frameCount();
        Note(frame, "scene", engine::Scenes::ActiveName());
        Note(frame, "ready", App::IsValid() && App::I()->ready() ? "yes" : "no");
        SceneBase* now = SceneManager::IsValid() ? SceneManager::I()->nowScene() : nullptr;
        Note(frame, "controller",
             now ? engine::TypeName(typeid(*now)) + "(" + std::string(SceneIdName(now->sceneId())) + ")" : "-");
        Note(frame, "updating", now && now->isUpdate() ? "yes" : "no");
        if (FadeManager::IsValid()) Note(frame, "fade", FadeName(FadeManager::I()->state()));
        if (LoadingManager::IsValid()) Note(frame, "icon", LoadingManager::I()->IsShowIcon() ? "shown" : "hidden");
        if (SoundManager::IsValid()) {
            engine::AudioSource& music = SoundManager::I()->GetAudioSource(SoundManager::Type::Bgm, 0);
            Note(frame, "music", music.isPlaying() && music.clip() ? music.clip()->path() : "-");
        }
    }
    std::vector<std::string> Since(std::uint64_t frame) const {
        std::vector<std::string> events;
        for (const auto& [at, text] : m_events)
            if (at >= frame) events.push_back(std::to_string(at) + " " + text);
        return events;
    }

private:
    void Note(std::uint64_t frame, const std::string& what, const std::string& value) {
        std::string& last = m_last[what];
        if (last == value) return;
        last = value;
        m_events.emplace_back(frame, what + "=" + value);
    }
    std::map<std::string, std::string> m_last;
    std::vector<std::pair<std::uint64_t, std::string>> m_events;
};

class SceneFlowTest : public ::testing::Test {
protected:
    // A launch on the same data folder; the timeline starts again with it.
    void Launch(SceneId first, std::optional<bool> consent) {
        m_game.Launch(first);
        m_platform.emplace(consent);
        m_timeline = Timeline();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            m_game.Frame();
            m_timeline.Observe();
        }
    }
    // Runs until the stage scene has completed its set-up: updating, the loading icon hidden.
    bool StageSetUp() {
        return m_game.RunUntil([] {
            SceneBase* now = SceneManager::I()->nowScene();
            return now && now->sceneId() == SceneId::Stage && now->isUpdate() && !LoadingManager::I()->IsShowIcon();
        }, 300);
    }
    template <class T>
    T* Controller() const {
        return dynamic_cast<T*>(SceneManager::I()->nowScene());
    }

    std::optional<RecordingPlatform> m_platform;  // outlives nothing of the game's
    GameHarness m_game{std::nullopt};
    Timeline m_timeline;
};

TEST_F(SceneFlowTest, FreshStartAsksConsentThenGoesToTitleAndStageThroughTheLoadingScene) {
    Launch(SceneId::Boot, true);
    Step(30);
    ASSERT_NE(Controller<TitleScene>(), nullptr);
    Controller<TitleScene>()->OnPushStart();
    Step(30);

    const std::vector<std::string> expected{
        // The tables, the save and the tutorial are in on the first frame: ready at once.
        "1 scene=Boot", "1 ready=yes", "1 controller=-", "1 updating=no", "1 fade=None", "1 icon=hidden", "1 music=-",
        // The controller initialises the frame after, sets up three frames later and asks; consent
        // goes to the title with neither a fade-out nor the icon.
        "2 controller=BootScene(Boot)",
        "6 scene=Loading", "6 controller=LoadingScene(Title)",
        "10 scene=Title", "10 controller=TitleScene(Title)",
        "13 fade=FadeIn", "13 music=BGM/002",
        // 0.125 s of fade-in from frame 13: clear on frame 21, removed and updating on frame 22.
        "22 updating=yes", "22 fade=None",
        // Start pressed after frame 30: 0.25 s of fade-out and the music stops at once; dark on
        // frame 45, the icon from frame 46; the stage removes the fade at once when it sets up.
        "31 fade=FadeOut", "31 music=-",
        "46 fade=Fading", "46 icon=shown",
        "47 scene=Loading", "47 controller=LoadingScene(Stage)", "47 updating=no",
        "51 scene=Stage", "51 controller=StageScene(Stage)",
        // The stage controller removes the fade at once and completes its own set-up later.
        "54 fade=FadeIn",
        "55 fade=None",
    };
    EXPECT_EQ(m_timeline.Since(0), expected);
    EXPECT_TRUE(StageSetUp());

    ASSERT_EQ(m_platform->dialogs.size(), 1u);
    const RecordingPlatform::Dialog& dialog = m_platform->dialogs[0];
    int language = SaveDataManager::I()->language();
    EXPECT_EQ(dialog.message, Production::POLYCY_DIALOG_INFO(language));
    EXPECT_EQ(dialog.yesLabel, Production::POLYCY_DIALOG_DESIDE(language));
    EXPECT_EQ(dialog.noLabel, Production::POLYCY_DIALOG_CANCEL(language));
    EXPECT_EQ(SaveDataManager::I()->consent(), 1);
}

TEST_F(SceneFlowTest, GivenConsentIsKeptSoTheNextStartGoesStraightToTheTitle) {
    Launch(SceneId::Boot, true);
    Step(12);
    ASSERT_EQ(m_platform->dialogs.size(), 1u);

    Launch(SceneId::Boot, std::nullopt);
    Step(12);
    EXPECT_TRUE(m_platform->dialogs.empty());
    EXPECT_EQ(engine::Scenes::ActiveName(), "Title");
}

TEST_F(SceneFlowTest, RefusingQuitsAndIsAskedAgainNextTime) {
    Launch(SceneId::Boot, false);
    engine::LogCapture log;
    ASSERT_TRUE(m_game.RunUntil([] { return engine::Platform::QuitRequested(); }, 10));
    EXPECT_TRUE(log.Contains("Consent refused"));
    EXPECT_EQ(SaveDataManager::I()->consent(), 0);
    EXPECT_EQ(engine::Scenes::ActiveName(), "Boot");

    Launch(SceneId::Boot, std::nullopt);
    Step(6);
    EXPECT_EQ(m_platform->dialogs.size(), 1u);
}

TEST_F(SceneFlowTest, StartingInTheTitleRunsTheWholeStartFirstAndTakesTheIdFromTheObjectName) {
    Launch(SceneId::Title, std::nullopt);
    Step(15);
    const std::vector<std::string> expected{
        "1 scene=Title", "1 ready=yes", "1 controller=-", "1 updating=no", "1 fade=None", "1 icon=hidden", "1 music=-",
        "2 controller=TitleScene(Title)",
        "5 fade=FadeIn", "5 music=BGM/002",
        "14 updating=yes", "14 fade=None",
    };
    EXPECT_EQ(m_timeline.Since(0), expected);
    EXPECT_TRUE(m_platform->dialogs.empty());
}

TEST_F(SceneFlowTest, StartingInTheStageRestartsAnUnfinishedFirstTutorial) {
    Launch(SceneId::Title, std::nullopt);
    Step(2);
    SaveDataManager::I()->userTutorialId() = 1;  // the first tutorial done, "Touch" not yet
    SaveDataManager::I()->Save(false);

    Launch(SceneId::Stage, std::nullopt);
    Step(8);
    EXPECT_EQ(SaveDataManager::I()->userTutorialId(), 0);
    const std::vector<std::string> expected{
        "1 scene=Stage", "1 ready=yes", "1 controller=-", "1 updating=no", "1 fade=None", "1 icon=hidden", "1 music=-",
        "2 controller=StageScene(Stage)",
        "5 fade=FadeIn",
        "6 fade=None",
    };
    EXPECT_EQ(m_timeline.Since(0), expected);
    EXPECT_TRUE(StageSetUp());

    // The stored progress was reset too: a relaunch reads 0.
    Launch(SceneId::Title, std::nullopt);
    Step(1);
    EXPECT_EQ(SaveDataManager::I()->userTutorialId(), 0);
}

TEST_F(SceneFlowTest, TheStageKeepsAFinishedTouchTutorial) {
    Launch(SceneId::Title, std::nullopt);
    Step(2);
    SaveDataManager::I()->userTutorialId() = 2;
    SaveDataManager::I()->Save(false);
    Launch(SceneId::Stage, std::nullopt);
    Step(3);
    EXPECT_EQ(SaveDataManager::I()->userTutorialId(), 2);
}

TEST_F(SceneFlowTest, ARequestWhileTheLoadingSceneIsCurrentIsLost) {
    Launch(SceneId::Boot, true);
    Step(6);
    ASSERT_EQ(engine::Scenes::ActiveName(), "Loading");
    SceneManager::I()->RequestLoadScene(SceneId::Stage);
    Step(10);
    EXPECT_EQ(engine::Scenes::ActiveName(), "Title");
    EXPECT_EQ(SceneManager::I()->sceneId(), SceneId::Title);
}

TEST_F(SceneFlowTest, ARequestBeforeAnyControllerInitialisedLoadsAtOnceWithoutFading) {
    Launch(SceneId::Boot, std::nullopt);
    Step(1);
    ASSERT_EQ(SceneManager::I()->nowScene(), nullptr);
    SceneManager::I()->RequestLoadScene(SceneId::Stage);
    Step(1);
    EXPECT_EQ(engine::Scenes::ActiveName(), "Loading");
    EXPECT_EQ(FadeManager::I()->state(), FadeManager::State::None);
    Step(10);
    EXPECT_EQ(engine::Scenes::ActiveName(), "Stage");
    EXPECT_TRUE(m_platform->dialogs.empty()) << "the boot scene left before it asked";
}

TEST_F(SceneFlowTest, ReturnBootStartsTheApplicationAfresh) {
    Launch(SceneId::Boot, true);
    Step(25);
    engine::Ref<App> first(App::I());
    SceneManager::I()->ReturnBoot();
    Step(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(engine::Scenes::ActiveName(), "Boot");
    ASSERT_TRUE(App::IsValid());
    EXPECT_TRUE(App::I()->ready());
    Step(12);
    EXPECT_EQ(engine::Scenes::ActiveName(), "Title") << "consent was given: straight on";
}

}  // namespace
}  // namespace vellomir
