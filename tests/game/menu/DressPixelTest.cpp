// The dress panel drawn by the desktop renderer offscreen (software renderer): the worn dress framed
// in gold, a locked dress the stars reach priced in gold, one out of reach priced in grey, an owned
// dress showing its pattern, and the star count. On 9:16, 9:19.5 and 3:4 screens; with
// VELLOMIR_HUD_SHOTS set to a folder the frames are saved (dress_alone_<shape>.png).
#include <gtest/gtest.h>

#include <array>

#include "engine/runtime/Runtime.h"
#include "game/menu/DressPanelBuilder.h"
#include "game/menu/StageDressManager.h"
#include "game/menu/StageMenuBuilder.h"
#include "tests/game/hud/OffscreenHud.h"

namespace vellomir {
namespace {

using hud_test::Shape;

using DressPixels = hud_test::OffscreenHud;

bool Gold(glm::ivec4 p) { return p.r > 200 && p.g > 150 && p.b < 110; }
bool Grey(glm::ivec4 p) { return p.r > 100 && p.r < 150 && p.b > p.g && std::abs(p.r - p.g) < 20; }
bool White(glm::ivec4 p) { return p.r > 220 && p.g > 220 && p.b > 220; }

TEST_P(DressPixels, WornFramedLockedPricedByReachOwnedPatternedAndTheStars) {
    RegisterDressItemTemplate();
    BuildStageMenu(nullptr);
    UIDressHelper& panel = *MenuUIManager::I()->m_dressHelper.Get();
    std::array<int, 200> opens{};
    opens[0] = opens[1] = 1;
    MenuUIManager::I()->SetDress(2);
    MenuUIManager::I()->SetupDress(StageDressManager::DefaultDressItemNum, 0, 1, opens, StageDressManager::openStarNums,
                                   UIDressHelper::LIMITED_NONE, nullptr);
    MenuUIManager::I()->ShowDrassMenu(true);
    for (int i = 0; i < 3; ++i) runtime->Frame();
    pixels = backend->CaptureFrame();
    SaveForALook("dress_alone");

    // Rows from the list window's top (252 above its centre, which is 10 below the card's), 126 apart;
    // the cells 200 apart; a cell's price starts 6 left of and 34 below its centre.
    const engine::Transform& card = panel.transform();
    const auto cell = [](int row, int no) { return glm::vec2(200.0f * static_cast<float>(no - 1), 242.0f - 126.0f * static_cast<float>(row)); };
    const glm::vec2 price{4.0f, -34.0f};
    EXPECT_TRUE(Any(card, cell(0, 1) + glm::vec2(-94.0f, 0.0f), {3.0f, 20.0f}, Gold)) << "the worn dress's frame";
    EXPECT_FALSE(Any(card, cell(0, 0) + glm::vec2(-94.0f, 0.0f), {3.0f, 20.0f}, Gold)) << "no frame on the others";
    EXPECT_TRUE(Any(card, cell(0, 2) + price, {10.0f, 12.0f}, Gold)) << "dress 2 at 1 star: within reach";
    EXPECT_TRUE(Any(card, cell(2, 0) + price, {10.0f, 12.0f}, Grey)) << "dress 6 at 3 stars: out of reach";
    EXPECT_FALSE(Any(card, cell(2, 0) + price, {10.0f, 12.0f}, Gold));
    EXPECT_TRUE(Any(card, cell(0, 1), {40.0f, 40.0f}, [](glm::ivec4 p) { return p.r > 200 && p.g < 160; }))
        << "dress 1's pink stars";
    EXPECT_TRUE(Any(card, {-62.0f, 360.0f}, {12.0f, 20.0f}, White)) << "the star count";
}

INSTANTIATE_TEST_SUITE_P(Screens, DressPixels,
                         ::testing::Values(Shape{"9x16", {360, 640}}, Shape{"9x19_5", {360, 780}}, Shape{"3x4", {480, 640}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vellomir
