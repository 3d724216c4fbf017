// A run played by the bot in an offscreen window, photographed in play. Skipped unless
// VELLOMIR_HUD_SHOTS names a folder; there it writes run_9x16.png and run_9x19_5.png (the pictures
// of docs/images), and on the 9:16 screen the light's other looks a moment later each: the wide
// light, the laser, bonus time and a bomb (light_wide.png, light_laser.png, light_bonus.png,
// light_bomb.png). It also checks that the HUD of a real run is up: score, battery and frame drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/input/Input.h"
#include "game/hud/StageUIManager.h"
#include "game/light/StageLightManager.h"
#include "game/stage/StageManager.h"
#include "support/BotWindow.h"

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
    testing_support::BotWindow session(GetParam().window, 7);
    int playFrames = 0;
    for (int frame = 0; frame < 6000; ++frame) {
        session.Frame();
        const StageManager* stage = StageManager::IsValid() ? StageManager::I() : nullptr;
        if (!stage || stage->phase() != StageManager::PHASE::PLAY) continue;
        // Well into the run, with a combo going and the finger down: everything the HUD shows.
        const StageUIManager* hud = StageUIManager::I();
        const bool combo = hud->parts().m_comboRoot && hud->parts().m_comboRoot->activeSelf();
        if (++playFrames > 420 && combo && engine::Input::touchCount() > 0 && stage->score() > 0) break;
    }
    ASSERT_GT(playFrames, 0) << "the bot never started a run";
    auto save = [&](const std::string& name) { session.Save(std::filesystem::path(folder) / (name + ".png")); };
    save(std::string("run_") + GetParam().name);
    EXPECT_TRUE(StageUIManager::I()->parts().m_topRoot->gameObject().activeInHierarchy());
    if (GetParam().window != glm::ivec2(720, 1280)) return;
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
            session.Frame();
        }
        save(name);
    }
    // Bonus time as the bot earns it.
    light->ResetWideItem();
    light->ResetLaserItem();
    for (int frame = 0; frame < 6000 && !(StageManager::IsValid() && StageManager::I()->IsBonus()); ++frame) session.Frame();
    for (int frame = 0; frame < 40 || engine::Input::touchCount() == 0; ++frame) {
        if (frame > 600) break;
        session.Frame();
    }
    if (StageManager::IsValid() && StageManager::I()->IsBonus()) save("light_bonus");
}

INSTANTIATE_TEST_SUITE_P(Screens, RunScreenshot,
                         ::testing::Values(Shot{"9x16", {720, 1280}}, Shot{"9x19_5", {720, 1560}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vellomir
