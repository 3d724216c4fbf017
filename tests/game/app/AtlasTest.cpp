// Atlases by name, loaded once and kept; a missing one remembered as none; the loader's picture.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/app/AtlasLoader.h"
#include "game/app/AtlasManager.h"
#include "support/GameHarness.h"

namespace vellomir {
namespace {

// Each test launches the game into the Boot scene and runs one frame before it asks
// AtlasManager::I() for anything.
class AtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_game.Launch(SceneId::Boot);
        m_game.Frame();
    }
    testing_support::GameHarness m_game;
};

TEST_F(AtlasTest, AnAtlasIsLoadedOnceAndKept) {
    auto first = AtlasManager::I()->GetAtlas("MenuMain");
    ASSERT_TRUE(first);
    // This compares pointers: the second request has to return the very same atlas, not an equal
    // one.
    EXPECT_EQ(AtlasManager::I()->GetAtlas("MenuMain"), first);
    EXPECT_GT(first->spriteCount(), 0);
}

TEST_F(AtlasTest, AMissingAtlasIsRememberedAsNoneAndNotLookedForAgain) {
    engine::LogCapture log;
    EXPECT_EQ(AtlasManager::I()->GetAtlas("NoSuchAtlas"), nullptr);
    // Counted after the first miss, which has already logged its line. If the second request
    // searched and failed again, it would log again and the count would grow.
    std::size_t lines = log.Lines().size();
    EXPECT_TRUE(log.Contains("Sprites/NoSuchAtlas"));
    EXPECT_EQ(AtlasManager::I()->GetAtlas("NoSuchAtlas"), nullptr);
    EXPECT_EQ(log.Lines().size(), lines);
}

TEST_F(AtlasTest, TheLoaderGivesItsImageThePictureWhenItStarts) {
    engine::GameObject& object = engine::GameObject::Create("Icon");
    engine::Image& image = object.AddComponent<engine::Image>();
    auto& loader = object.AddComponent<AtlasLoader>();
    // The names are set before the loader's first frame, since it reads them when it starts. Until
    // that frame has run the image has no sprite.
    loader.m_fileName = "MenuMain";
    loader.m_spriteName = "star_icon";
    EXPECT_EQ(image.sprite(), nullptr);
    m_game.Frame();
    ASSERT_NE(image.sprite(), nullptr);
    EXPECT_EQ(image.sprite()->name(), "star_icon");
}

}  // namespace
}  // namespace vellomir
