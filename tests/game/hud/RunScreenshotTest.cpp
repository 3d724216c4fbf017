// A run played by the bot in an offscreen window, photographed in play. Skipped unless
// VELLOMIR_HUD_SHOTS names a folder; there it writes run_9x16.png and run_9x19_5.png (the pictures
// of docs/images), and on the 9:16 screen the light's other looks a moment later each: the wide
// light, the laser, bonus time and a bomb (light_wide.png, light_laser.png, light_bonus.png,
// light_bomb.png). It also checks that the HUD of a real run is up: score, battery and frame drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <unistd.h>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "game/app/App.h"
#include "game/bot/AutoplayBot.h"
#include "game/hud/StageUIManager.h"
#include "game/light/StageLightManager.h"
#include "game/save/SaveDataManager.h"
#include "game/scenes/GameRegistration.h"
#include "game/stage/StageManager.h"
#include "game/tutorial/TutorialId.h"

namespace vellomir {
namespace {

struct Shot {
    const char* name;
    glm::ivec2 window;
};

class RunScreenshot : public ::testing::TestWithParam<Shot> {};

TEST_P(RunScreenshot, ABotRunInPlay) {
    const char* folder = std::getenv("VELLOMIR_HUD_SHOTS");
    if (!folder) GTEST_SKIP() << "set VELLOMIR_HUD_SHOTS to a folder to take the pictures";
    engine::SdlBackendOptions options;
    options.offscreen = true;
    options.windowSize = GetParam().window;
    options.dialogAnswer = true;
    engine::SdlBackend window(options);
    AutoplayBot bot(7);
    window.SetPointerScript([&bot] { return bot.Next(); });
    const auto dataDir = std::filesystem::temp_directory_path() / ("vellomir_shot_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    {
        engine::Runtime runtime(window, {dataDir, 7});
        RegisterGame();
        LoadFirstScene();
        bool isSavePrepared = false;
        int playFrames = 0;
        for (int frame = 0; frame < 6000; ++frame) {
            runtime.Frame();
            if (!isSavePrepared && App::IsValid() && App::I()->ready()) {
                SaveDataManager::I()->userTutorialId() = static_cast<int>(TutorialId::SecondEnd);  // past the tutorials
                isSavePrepared = true;
            }
            const StageManager* stage = StageManager::IsValid() ? StageManager::I() : nullptr;
            if (!stage || stage->phase() != StageManager::PHASE::PLAY) continue;
            // Well into the run, with a combo going and the finger down: everything the HUD shows.
            const StageUIManager* hud = StageUIManager::I();
            const bool combo = hud->parts().m_comboRoot && hud->parts().m_comboRoot->activeSelf();
            if (++playFrames > 420 && combo && engine::Input::touchCount() > 0 && stage->score() > 0) break;
        }
        ASSERT_GT(playFrames, 0) << "the bot never started a run";
        auto save = [&](const std::string& name) {
            const std::vector<std::uint8_t> png = window.CapturePng();
            std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        };
        save(std::string("run_") + GetParam().name);
        EXPECT_TRUE(StageUIManager::I()->parts().m_topRoot->gameObject().activeInHierarchy());
        if (GetParam().window == glm::ivec2(720, 1280)) {
            // The items' looks, each shown the way its switch shows it, while the bot plays on; the
            // bomb opens under the light as a bomb ghost's death opens it.
            StageLightManager* light = StageLightManager::I();
            const std::pair<const char*, std::function<void()>> looks[] = {
                {"light_wide", [light] { light->SetWideItem(); }},
                {"light_laser", [light] { light->SetLaserItem(); }},
                {"light_bomb", [light] { light->CreateSpotlightBomb(1000); }}};
            for (const auto& [name, show] : looks) {
                light->ResetWideItem();
                light->ResetLaserItem();
                show();
                for (int frame = 0; frame < 30 || engine::Input::touchCount() == 0; ++frame) {
                    if (frame > 600) break;
                    runtime.Frame();
                }
                save(name);
            }
            // Bonus time as the bot earns it.
            light->ResetWideItem();
            light->ResetLaserItem();
            for (int frame = 0; frame < 6000 && !(StageManager::IsValid() && StageManager::I()->IsBonus()); ++frame)
                runtime.Frame();
            for (int frame = 0; frame < 40 || engine::Input::touchCount() == 0; ++frame) {
                if (frame > 600) break;
                runtime.Frame();
            }
            if (StageManager::IsValid() && StageManager::I()->IsBonus()) save("light_bonus");
        }
    }
    engine::EventSystem::Reset();
    std::filesystem::remove_all(dataDir);
}

INSTANTIATE_TEST_SUITE_P(Screens, RunScreenshot,
                         ::testing::Values(Shot{"9x16", {720, 1280}}, Shot{"9x19_5", {720, 1560}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vellomir
