// The collection panel drawn by the desktop renderer offscreen (software renderer) on 9:16, 9:19.5
// and 3:4 screens: a defeated kind shows its picture and its three lines, a kind never defeated the
// question mark and its one line, the records under the cards. With VELLOMIR_HUD_SHOTS set to a
// folder the frames are saved (collection_, collection_page2_ and, in Japanese, collection_ja_
// followed by the screen; the 9:16 and 9:19.5 ones are the pictures of docs/images).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "game/menu/MenuManager.h"
#include "game/menu/StageMenuBuilder.h"
#include "game/menu/UIPager.h"
#include "game/save/SaveDataManager.h"
#include "game/hud/OffscreenHud.h"

namespace vellomir {
namespace {

using hud_test::Shape;

// The base's Any and SaveForALook read and save the frame.
class CollectionPixels : public hud_test::OffscreenHud {};

bool White(glm::ivec4 p) { return p.r > 200 && p.g > 200 && p.b > 200; }
// The question mark's violet disc.
bool QuestionMark(glm::ivec4 p) { return p.r < 180 && p.g < 140 && p.b > 200; }
bool Green(glm::ivec4 p) { return p.g > 150 && p.r < 140 && p.b < 170; }

TEST_P(CollectionPixels, DefeatedKindsShowPictureAndCountTheOthersTheQuestionMark) {
    engine::RegisterTextureLoader();
    SaveDataManager& save = engine::GameObject::Create("SaveData").AddComponent<SaveDataManager>();
    save.enemyDeathNum()[0] = 12;   // John
    save.enemyDeathNum()[2] = 3;    // Lucy
    save.enemyDeathNum()[5] = 140;  // Bob
    save.enemyDeathNum()[9] = 1;    // Bat, on the second page
    save.maxScore() = 98765;
    save.maxEnemyCount() = 321;
    save.maxCombo() = 45;
    save.maxBonusNum() = 6;
    save.language() = 1;
    MenuUIManager& menu = BuildStageMenu(nullptr);
    MenuManager::I()->OnPushCollection();  // written from the save as it opens
    for (int i = 0; i < 3; ++i) runtime->Frame();
    pixels = backend->CaptureFrame();
    SaveForALook("collection");

    // Canvas units from the screen's middle: the first row of cards, its pictures, its last text line.
    const engine::Transform& canvas = menu.transform();
    constexpr float PICTURE = 420.0f, LAST_LINE = 283.0f, ONE_LINE = 312.0f;
    constexpr glm::vec2 JOHN_X{-216.0f, 0.0f}, MIKEY_X{0.0f, 0.0f};
    EXPECT_FALSE(Any(canvas, JOHN_X + glm::vec2(0.0f, PICTURE), {40.0f, 40.0f}, QuestionMark)) << "John was defeated";
    EXPECT_TRUE(Any(canvas, JOHN_X + glm::vec2(0.0f, PICTURE), {40.0f, 40.0f}, White)) << "his picture";
    EXPECT_TRUE(Any(canvas, JOHN_X + glm::vec2(0.0f, LAST_LINE), {60.0f, 8.0f}, White)) << "his count under name and hint";
    EXPECT_TRUE(Any(canvas, MIKEY_X + glm::vec2(0.0f, PICTURE), {40.0f, 40.0f}, QuestionMark)) << "Mikey never was";
    EXPECT_TRUE(Any(canvas, MIKEY_X + glm::vec2(0.0f, ONE_LINE), {60.0f, 8.0f}, White)) << "the no-defeat line";
    EXPECT_FALSE(Any(canvas, MIKEY_X + glm::vec2(0.0f, LAST_LINE), {60.0f, 8.0f}, White)) << "and nothing under it";
    EXPECT_TRUE(Any(canvas, {-70.0f, -397.0f}, {50.0f, 10.0f}, White)) << "the best score";
    EXPECT_TRUE(Any(canvas, {278.0f, 551.0f}, {40.0f, 40.0f}, Green)) << "the close button's plate";

    UIPager& pager = *menu.m_colectionHelper->gameObject().GetComponent<UIPager>();
    pager.OnPushNext();
    runtime->Frame();
    SaveForALook("collection_page2");
    save.language() = 0;
    pager.ShowPage(0);
    MenuManager::I()->OnPushCollection();
    runtime->Frame();
    SaveForALook("collection_ja");
}

INSTANTIATE_TEST_SUITE_P(Screens, CollectionPixels,
                         ::testing::Values(Shape{"9x16", {540, 960}}, Shape{"9x19_5", {540, 1170}}, Shape{"3x4", {720, 960}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vellomir
