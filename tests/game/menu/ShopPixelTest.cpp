// The shop panel drawn by the desktop renderer offscreen (software renderer) on 9:16, 9:19.5 and 3:4
// screens: a price within the gold shown is drawn light, one out of reach dark, and a refusal
// message stands under its button. With VELLOMIR_HUD_SHOTS set to a folder the frames are saved.
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "game/hud/OffscreenHud.h"
#include "game/menu/StageMenuBuilder.h"
#include "game/menu/UIShopHelper.h"

namespace vellomir {
namespace {

using hud_test::Shape;
using ButtonType = UIShopHelper::ButtonType;

class ShopPixels : public hud_test::OffscreenHud {
protected:
    template <class Test>
    bool Any(const MenuUIManager& menu, glm::vec2 centre, glm::vec2 half, Test test) const {
        return OffscreenHud::Any(menu.transform(), centre, half, test);
    }
};

bool White(glm::ivec4 p) { return p.r > 220 && p.g > 220 && p.b > 220; }
bool Wine(glm::ivec4 p) { return p.r < 110 && p.g < 60 && p.b < 90 && p.r > p.g; }
bool Yellow(glm::ivec4 p) { return p.r > 220 && p.g > 200 && p.b < 140; }
bool Pink(glm::ivec4 p) { return p.r > 200 && p.g < 150 && p.b > 120; }

TEST_P(ShopPixels, PricesInReachAreLightOthersDarkAndARefusalShowsUnderItsButton) {
    MenuUIManager& menu = BuildStageMenu(nullptr);
    runtime->Frame();
    menu.ShowPanel(MenuUIManager::Panel::Shop, true);
    UIShopHelper& shop = *menu.m_shopHelper;
    shop.UpdateButtonText(ButtonType::Damage, 4, 1040, false);
    shop.UpdateButtonText(ButtonType::Light, 0, 3000, false);
    shop.UpdateButtonText(ButtonType::Laser, 9999, 22008020, false);
    shop.SetGold(2500);
    shop.ShowShort(ButtonType::Light, false);
    for (int i = 0; i < 3; ++i) runtime->Frame();
    pixels = backend->CaptureFrame();
    SaveForALook("shop");

    // The rows' prices sit 34 below each button's middle, from 150 in steps of 190; the message 95 below.
    const glm::vec2 price{80.0f, 12.0f};
    EXPECT_TRUE(Any(menu, {70.0f, 116.0f}, price, White)) << "the damage price is within the gold";
    EXPECT_TRUE(Any(menu, {70.0f, -74.0f}, price, Wine)) << "the wide light's is not";
    EXPECT_FALSE(Any(menu, {70.0f, -74.0f}, price, White)) << "and is not drawn light";
    EXPECT_TRUE(Any(menu, {70.0f, -264.0f}, price, Wine)) << "a level at the cap is out of reach";
    EXPECT_TRUE(Any(menu, {0.0f, -135.0f}, {80.0f, 12.0f}, Yellow)) << "the refusal under the wide light";
    EXPECT_FALSE(Any(menu, {0.0f, 55.0f}, {80.0f, 12.0f}, Yellow)) << "none under the damage";
    EXPECT_TRUE(Any(menu, {150.0f, 300.0f}, {60.0f, 14.0f}, White)) << "the gold";
    EXPECT_TRUE(Any(menu, {0.0f, 372.0f}, {200.0f, 4.0f}, Pink)) << "the card";
}

INSTANTIATE_TEST_SUITE_P(Screens, ShopPixels,
                         ::testing::Values(Shape{"9x16", {360, 640}}, Shape{"9x19_5", {360, 780}}, Shape{"3x4", {480, 640}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vellomir
