// The title and the settings drawn by the desktop renderer offscreen: the settings card in Japanese
// shows its purple card and its short Japanese title where the English one is wider. With
// VELLOMIR_HUD_SHOTS set to a folder the frames are saved there (title.png, language.png,
// settings.png, settings_ja.png: the pictures of docs/images).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/World.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "game/app/App.h"
#include "game/app/SceneBase.h"
#include "game/app/SceneManager.h"
#include "game/menu/LanguageHelper.h"
#include "game/menu/MenuManager.h"
#include "game/menu/StageSettingManager.h"
#include "game/save/SaveDataManager.h"
#include "game/scenes/GameRegistration.h"
#include "game/scenes/TitleManager.h"
#include "game/tutorial/TutorialId.h"

namespace vellomir {
namespace {

// The window has the same size as the layout, so one layout unit is one pixel and At needs no
// scale: the layout's centre (0, 0) is pixel (360, 640).
constexpr glm::ivec2 WINDOW{720, 1280};

// Each test starts at the title on an empty data folder. The tests drive the managers directly,
// let frames run, call Shoot to refresh the pixels, and only then probe them with At or Count.
class MenuPixels : public ::testing::Test {
protected:
    // The backend comes first because the runtime is built on it. The title gets up to 600 frames
    // to come up, then 30 more run before a test begins. A failed assertion here keeps the test
    // body from running.
    void SetUp() override {
        engine::SdlBackendOptions options;
        options.offscreen = true;
        options.windowSize = WINDOW;
        options.dialogAnswer = true;
        backend = std::make_unique<engine::SdlBackend>(options);
        dataDir = std::filesystem::temp_directory_path() / ("vellomir_menu_pixels_" + std::to_string(::getpid()));
        // Process ids are reused, so a folder left by an earlier run could otherwise bring its
        // save into this one.
        std::filesystem::remove_all(dataDir);
        runtime = std::make_unique<engine::Runtime>(*backend, engine::RuntimeConfig{dataDir, 1});
        RegisterGame();
        LoadFirstScene(SceneId::Title);
        for (int frame = 0; frame < 600 && !IsTitleUp(); ++frame) runtime->Frame();
        ASSERT_TRUE(IsTitleUp());
        Frames(30);
    }
    // The runtime goes before the backend it was built on, and the data folder goes last.
    void TearDown() override {
        runtime.reset();
        backend.reset();
        engine::EventSystem::Reset();
        std::filesystem::remove_all(dataDir);
    }

    // This is polled from the first frame, when the managers may not exist yet, so validity and
    // null are tested before anything is read.
    static bool IsTitleUp() {
        const SceneBase* now = SceneManager::IsValid() ? SceneManager::I()->nowScene() : nullptr;
        return now && now->isUpdate() && TitleManager::IsValid();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime->Frame();
    }
    // The capture is taken whether or not a folder is set, so the checks do not depend on the
    // environment. The folder must already exist, since a file stream does not create it.
    void Shoot(const char* name) {
        pixels = backend->CaptureFrame();
        const char* folder = std::getenv("VELLOMIR_HUD_SHOTS");
        if (!folder) return;
        const std::vector<std::uint8_t> png = backend->CapturePng();
        std::ofstream(std::filesystem::path(folder) / (std::string(name) + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    // The pixel under a point of the 720 x 1280 layout (from the centre, y up).
    glm::ivec4 At(glm::vec2 point) const {
        // Layout y grows upwards and image rows grow downwards, hence the subtraction: (0, 155)
        // becomes column 360, row 485. Nothing is clamped, so x must stay from -360 to below 360,
        // and y above -640 and up to 640.
        const int x = static_cast<int>(point.x + WINDOW.x * 0.5f), y = static_cast<int>(WINDOW.y * 0.5f - point.y);
        // Four bytes per pixel, row after row: column 360 of row 485 starts at (485 * 720 + 360) *
        // 4 = 1398240.
        const std::size_t at = (static_cast<std::size_t>(y) * WINDOW.x + x) * 4;
        return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
    }
    // Both corners are included and from is the lower left one; swapped corners count nothing. The
    // strip from (90, 375) to (200, 415) tests 111 * 41 = 4551 points.
    int Count(glm::vec2 from, glm::vec2 to, bool (*test)(glm::ivec4)) const {
        int count = 0;
        for (float y = from.y; y <= to.y; y += 1.0f)
            for (float x = from.x; x <= to.x; x += 1.0f) count += test(At({x, y})) ? 1 : 0;
        return count;
    }
    // 1 is English and 0 is Japanese. The chooser must be in the scene when this is called.
    void ChooseLanguage(int language) {
        LanguageHelper* chooser = engine::FindObjectOfType<LanguageHelper>();
        ASSERT_NE(chooser, nullptr);
        chooser->OnClick(language);
        Frames(2);
    }
    void OpenSettings() {
        SaveDataManager::I()->userTutorialId() = static_cast<int>(TutorialId::SecondEnd);
        TitleManager::I()->OnPushMenu();
        MenuManager::I()->OnPushSetting();
        Frames(10);
    }

    std::filesystem::path dataDir;
    std::unique_ptr<engine::SdlBackend> backend;
    std::unique_ptr<engine::Runtime> runtime;
    // The last frame taken by Shoot; empty until its first call, so At must not be used before
    // that.
    std::vector<std::uint8_t> pixels;
};

// The blue limit keeps white out: (255, 200, 80) passes, (255, 255, 255) does not.
bool Golden(glm::ivec4 p) { return p.r > 200 && p.g > 150 && p.b < 140; }
// Blue must lead green by more than 40, so greys fail, and the red minimum turns pure blue away:
// (120, 60, 200) passes.
bool Purple(glm::ivec4 p) { return p.b > 150 && p.r > 80 && p.g < p.b - 40; }

// The settings card's title row: y 395 on the layout; its text is centred.
constexpr float TITLE_Y = 395.0f;

// The English pass comes first to prove that the strip right of the middle does catch gold
// letters; without it the zero expected there in Japanese would prove little.
TEST_F(MenuPixels, TheSettingsCardInJapanese) {
    Shoot("language");
    ChooseLanguage(1);
    Frames(20);
    Shoot("title");
    OpenSettings();
    Shoot("settings");
    // English: "SETTINGS" reaches well out from the middle.
    EXPECT_GT(Count({90.0f, TITLE_Y - 20.0f}, {200.0f, TITLE_Y + 20.0f}, Golden), 20);

    // Undoes what OpenSettings did, step by step, before the language chooser is brought back for
    // the second pass.
    MenuManager::I()->ClosePanel(MenuUIManager::Panel::Setting);
    TitleManager::I()->OnPushBack();
    SaveDataManager::I()->userTutorialId() = 0;
    StageSettingManager::I()->OnPushLanguage();
    Frames(2);
    ChooseLanguage(0);
    OpenSettings();
    Shoot("settings_ja");
    EXPECT_TRUE(Purple(At({0.0f, 155.0f}))) << "the card between the buttons";
    EXPECT_GT(Count({-50.0f, TITLE_Y - 20.0f}, {50.0f, TITLE_Y + 20.0f}, Golden), 40) << "the two glyphs of the title";
    EXPECT_EQ(Count({90.0f, TITLE_Y - 20.0f}, {200.0f, TITLE_Y + 20.0f}, Golden), 0) << "nothing of the English title is left";
}

TEST_F(MenuPixels, TheTitlesMenuAndItsDressPreview) {
    ChooseLanguage(1);
    SaveDataManager::I()->userTutorialId() = static_cast<int>(TutorialId::SecondEnd);
    SaveDataManager::I()->dressNo() = 3;
    TitleManager::I()->OnPushMenu();
    Frames(10);
    Shoot("title_menu");
    EXPECT_TRUE(Purple(At({0.0f, -200.0f})) == false) << "the menu's backdrop is dark, not a card";
    MenuManager::I()->OnPushDress();
    Frames(10);
    Shoot("title_dress");
    // The sums of the three channels are compared, not one colour, so the test holds whatever the
    // light's tint. A corner sum of 30 asks for more than 90 in the pool.
    const glm::ivec4 pool = At({0.0f, 425.0f}), corner = At({-340.0f, 620.0f});
    EXPECT_GT(pool.r + pool.g + pool.b, corner.r + corner.g + corner.b + 60) << "the dress's light shines on the backdrop";
}

}  // namespace
}  // namespace vellomir
