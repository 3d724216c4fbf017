// The leaderboard screen drawn by the desktop renderer offscreen (software renderer): the open tab
// and the best entry in gold, the other entries on white plates with the new one marked in pink,
// no plate below the last entry, and the achievements screen greying what is locked. With
// VELLOMIR_HUD_SHOTS set to a folder the frames are saved for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/hud/OffscreenHud.h"
#include "game/menu/GameServiceScreens.h"
#include "game/base/LocalizedText.h"
#include "game/save/SaveDataManager.h"
#include "game/services/GSCManager.h"
#include "game/sound/SoundManager.h"

namespace vellomir {
namespace {

using hud_test::Shape;
using Board = GSCManager::LeaderBoardType;

class LeaderboardPixels : public hud_test::OffscreenHud {
protected:
    void SetUp() override {
        OffscreenHud::SetUp();
        engine::GameObject& app = engine::FindObjectOfType<AtlasManager>()->gameObject();
        // The buttons' click reads the sound switch; the screens' language (English, or VELLOMIR_LOOK_LANGUAGE's index for a look).
        SaveDataManager& save = app.AddComponent<SaveDataManager>();
        const char* language = std::getenv("VELLOMIR_LOOK_LANGUAGE");
        save.language() = language ? std::atoi(language) : LocalizedText::ENGLISH;
        app.AddComponent<SoundManager>();
        m_gsc = &app.AddComponent<GSCManager>();
        m_gsc->service().SetClock([this] { return m_time += 3600; });
        m_screens = &GameServiceScreens::Build(app.transform());
        runtime->Frame();
        m_gsc->Auth();
    }

    // The pixel at a point of the panel (canvas units from the centre, y up).
    glm::ivec4 At(glm::vec2 point) const {
        const glm::ivec2 size{std::min(GetParam().window.x, GetParam().window.y * 9 / 16), GetParam().window.y};
        const glm::vec3 screen = m_screens->m_canvas->transform().TransformPoint(glm::vec3(point, 0.0f));
        const int x = static_cast<int>(screen.x), y = size.y - 1 - static_cast<int>(screen.y);
        const std::size_t at = (static_cast<std::size_t>(y) * size.x + x) * 4;
        return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
    }
    void Capture(const char* name) {
        for (int i = 0; i < 3; ++i) runtime->Frame();
        pixels = backend->CaptureFrame();
        const char* folder = std::getenv("VELLOMIR_HUD_SHOTS");
        if (!folder) return;
        const std::vector<std::uint8_t> png = backend->CapturePng();
        std::ofstream(std::filesystem::path(folder) / (std::string(name) + "_" + GetParam().name + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    GSCManager* m_gsc = nullptr;
    GameServiceScreens* m_screens = nullptr;
    std::int64_t m_time = 1'798'000'000;
};

bool Gold(glm::ivec4 p) { return p.r > 200 && p.g > 150 && p.g < 225 && p.b < 110; }
bool WhitePlate(glm::ivec4 p) { return p.r > 220 && p.g > 220 && p.b > 220; }
bool Pink(glm::ivec4 p) { return p.r > 200 && p.g < 140 && p.b > 100; }
bool Purple(glm::ivec4 p) { return p.b > p.g + 30 && p.r < 200; }
bool Grey(glm::ivec4 p) { return std::abs(p.r - p.g) < 12 && p.r > 50 && p.r < 120; }

TEST_P(LeaderboardPixels, TheBestIsMarkedAndTheListEndsWithTheEntries) {
    for (int score : {300, 900, 500}) m_gsc->ReportScore(Board::Leaderboard, score);
    m_gsc->ShowLeaderBoard();
    Capture("leaderboard");

    // Rows lie 245, 179, 113, 47 above the middle; their plates' left ends at x -290.
    EXPECT_TRUE(Gold(At({-290.0f, 245.0f}))) << "the best entry's plate";
    EXPECT_TRUE(WhitePlate(At({-290.0f, 179.0f}))) << "the second entry's plate";
    EXPECT_TRUE(Purple(At({-290.0f, 47.0f}))) << "no plate under the three entries";
    EXPECT_TRUE(Gold(At({-300.0f, 385.0f}))) << "the open tab";
    EXPECT_TRUE(WhitePlate(At({-176.0f, 385.0f}))) << "a closed tab";
    bool isNewMarked = false;
    for (float x = 230.0f; x <= 290.0f && !isNewMarked; x += 1.0f)
        for (float y = 171.0f; y <= 187.0f && !isNewMarked; y += 1.0f) isNewMarked = Pink(At({x, y}));
    EXPECT_TRUE(isNewMarked) << "the last run's entry (500, the second) is new";

    // Another tab: an empty board.
    m_screens->ShowBoard(Board::LeaderboardKill);
    Capture("leaderboard_empty");
    EXPECT_TRUE(Purple(At({-290.0f, 245.0f})));
    EXPECT_TRUE(Gold(At({196.0f, 385.0f})));

    // The achievements, by the leaderboard's button to them: the first card unlocked on white, the
    // second locked in grey.
    m_gsc->ReportAchievement(GSCManager::AchievementType::Welcome);
    for (engine::Button* button : m_screens->m_boardRoot->GetComponentsInChildren<engine::Button>())
        if (button->gameObject().name() == "OtherScreenButton") button->Click();
    ASSERT_TRUE(m_screens->m_achievementRoot->activeSelf());
    EXPECT_FALSE(m_screens->m_boardRoot->activeSelf());
    Capture("achievements");
    EXPECT_TRUE(WhitePlate(At({-20.0f, 405.0f}))) << "Welcome is unlocked";
    EXPECT_TRUE(Grey(At({-20.0f, 321.0f}))) << "Stage 12 clear is locked";
}

INSTANTIATE_TEST_SUITE_P(Screens, LeaderboardPixels, ::testing::Values(Shape{"9x16", {360, 640}}, Shape{"3x4", {480, 640}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vellomir
