// The light's looks as the result menu's side screens use them: the share screen's view and its
// background moods (the light button cycles them; closing resets them) and the simple form keeping
// the directional light off.
#include <gtest/gtest.h>

#include "game/light/StageLightManager.h"
#include "game/menu/MenuManager.h"
#include "tests/game/stage/StageFixture.h"

namespace stage_test {
namespace {

using vellomir::MenuManager;
using vellomir::StageLightManager;
using BgLightType = StageLightManager::BgLightType;

// Opens the light and the menu's callbacks to the tests. The callbacks are called directly, as the
// menu's buttons would, so the light's reaction is checked without simulating touches.
class LightLooksTest : public StageFixture {
protected:
    static StageLightManager& Light() { return *StageLightManager::I(); }
    static const MenuManager::Callbacks& Menu() { return MenuManager::I()->callbacks(); }
};

TEST_F(LightLooksTest, TheShareScreenPlacesTheLightAndItsButtonCyclesTheMoodsBackToDefault) {
    // The share screen belongs to the result menu, so a run has to be finished before OnPushShare.
    FinishRun(100);
    engine::SpotLight& bg = *Light().m_bgLight;
    engine::DirectionalLight& bgDirection = *Light().m_bgDirectionLight;
    MenuManager::I()->OnPushShare();
    EXPECT_TRUE(bg.gameObject().activeSelf());
    EXPECT_EQ(glm::vec3(bg.transform().localPosition()), StageLightManager::SNSMenuPos);
    EXPECT_FALSE(Light().m_directionalLight->gameObject().activeSelf()) << "the share screen opens in the simple form";
    Menu().onSNSChange(false);
    EXPECT_TRUE(Light().m_directionalLight->gameObject().activeSelf()) << "the full screenshot lights the stage";

    struct Mood {
        BgLightType type;
        engine::Color spot, directional;
    };
    // The rows stand in the order of the cycle, starting after Default, so they can't be reordered
    // freely. The fourth press closes the circle.
    const Mood moods[] = {
        {BgLightType::White, StageLightManager::BgSpotLightColorWhite, StageLightManager::BgLightColorWhite},
        {BgLightType::Black, StageLightManager::BgSpotLightColorBlack, StageLightManager::BgLightColorBlack},
        {BgLightType::Half, StageLightManager::BgSpotLightColorHalf, StageLightManager::BgLightColorHalf},
        {BgLightType::Default, StageLightManager::BgSpotLightColorDefault, StageLightManager::BgLightColorDefault},
    };
    for (const Mood& mood : moods) {
        SCOPED_TRACE(static_cast<int>(mood.type));
        // One press for each row; the mood carries over from the previous pass.
        Menu().onSNSLight();
        EXPECT_EQ(Light().bgLightType(), mood.type);
        EXPECT_EQ(bg.color(), mood.spot);
        EXPECT_EQ(bgDirection.color(), mood.directional);
    }

    // Going back to the simple form switches off the directional light alone, and the background
    // light stays on.
    Menu().onSNSChange(true);
    EXPECT_FALSE(Light().m_directionalLight->gameObject().activeSelf()) << "the simple form keeps it off";
    EXPECT_TRUE(bg.gameObject().activeSelf());

    // The loop ended on Default, so without this press the checks after closing would pass even if
    // nothing were reset.
    Menu().onSNSLight();  // White, then the close resets it
    Menu().onSNSClose();
    EXPECT_EQ(Light().bgLightType(), BgLightType::Default);
    EXPECT_EQ(bg.color(), StageLightManager::BgSpotLightColorDefault);
    EXPECT_FALSE(bg.gameObject().activeSelf());
    // Closing hides the light but leaves it at the share screen's position.
    EXPECT_EQ(glm::vec3(bg.transform().localPosition()), StageLightManager::SNSMenuPos) << "placed there on closing too";
    EXPECT_FALSE(Light().m_directionalLight->gameObject().activeSelf());
}

}  // namespace
}  // namespace stage_test
