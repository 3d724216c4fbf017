// The bot's session photographed in an offscreen window: a run in the plain light, the dress panel
// the bot opens after it (it has stars to spend) with the preview of the dress it picks, and the
// next run in the new dress's light. Skipped unless VELLOMIR_HUD_SHOTS names a folder; there it
// writes dress_play0_<shape>.png, dress_panel_<shape>.png and dress_play1_<shape>.png, and on the
// 9:16 screen a few other patterns in play (dress_look_NN_9x16.png).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/input/Input.h"
#include "game/light/StageLightManager.h"
#include "game/menu/MenuUIManager.h"
#include "game/save/SaveDataManager.h"
#include "game/stage/StageManager.h"
#include "support/BotWindow.h"

namespace vellomir {
namespace {

struct Shot {
    const char* name;
    glm::ivec2 window;
};

class DressScreenshot : public ::testing::TestWithParam<Shot> {};

TEST_P(DressScreenshot, TheBotPicksADressAndPlaysInIt) {
    const char* folder = std::getenv("VELLOMIR_HUD_SHOTS");
    if (!folder) GTEST_SKIP() << "set VELLOMIR_HUD_SHOTS to a folder to take the pictures";
    testing_support::BotWindow session(GetParam().window, 7, [] { SaveDataManager::I()->starNum() = 12; });
    auto save = [&](const std::string& name) {
        session.Save(std::filesystem::path(folder) / (name + "_" + GetParam().name + ".png"));
    };
    int playFrames = 0, panelFrames = 0, shots = 0;
    for (int frame = 0; frame < 30000 && shots < 3; ++frame) {
        session.Frame();
        const StageManager* stage = StageManager::IsValid() ? StageManager::I() : nullptr;
        if (!stage) continue;
        const bool isPlay = stage->phase() == StageManager::PHASE::PLAY && engine::Input::touchCount() > 0;
        playFrames = isPlay ? playFrames + 1 : 0;
        if ((shots == 0 || shots == 2) && playFrames == 300) {
            save(shots == 0 ? "dress_play0" : "dress_play1");
            ++shots;
        }
        const bool isPanel = MenuUIManager::I()->IsPanelShown(MenuUIManager::Panel::Dress);
        panelFrames = isPanel ? panelFrames + 1 : 0;
        // Once the bot has bought its dress (the pop is over), before it closes the panel.
        if (shots == 1 && isPanel && SaveDataManager::I()->dressNo() != 0 && panelFrames > 1) {
            for (int wait = 0; wait < 20; ++wait) session.Frame();
            save("dress_panel");
            ++shots;
        }
    }
    EXPECT_EQ(shots, 3) << "the bot never showed all three moments";
    EXPECT_NE(SaveDataManager::I()->dressNo(), 0);
    if (GetParam().window != glm::ivec2(720, 1280)) return;
    // A few more patterns as they look in play (dress_look_NN.png), put on the live light.
    for (int dress : {3, 9, 13, 26, 45, 55, 60}) {
        StageLightManager::I()->SetCookie(dress);
        StageLightManager::I()->SetLightAngle(dress);
        for (int frame = 0; frame < 30 || engine::Input::touchCount() == 0; ++frame) {
            if (frame > 600) break;
            session.Frame();
        }
        char name[32];
        std::snprintf(name, sizeof name, "dress_look_%02d", dress);
        save(name);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, DressScreenshot,
                         ::testing::Values(Shot{"9x16", {720, 1280}}, Shot{"9x19_5", {720, 1560}}, Shot{"3x4", {960, 1280}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vellomir
