// The sounds application start registers, and the click sound of a button.
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/save/SaveDataManager.h"
#include "game/sound/ButtonSound.h"
#include "game/sound/SoundManager.h"
#include "support/GameHarness.h"

namespace vellomir {
namespace {

TEST(StartSounds, EveryMusicAndEffectIdIsRegisteredUnderItsKey) {
    testing_support::GameHarness game;
    game.Launch(SceneId::Boot);
    game.Frame();
    SoundManager& sound = *SoundManager::I();
    // Both loops cast plain numbers, so the ids must run without gaps from 1; a new id needs its
    // upper bound raised here. Id 3, for example, must give BGM/003.
    for (int id = 1; id <= 3; ++id) {
        ASSERT_TRUE(sound.PlayBgm(static_cast<BgmId>(id), true, 1.0f)) << id;
        // Stops the test before the next line would dereference a null clip.
        ASSERT_TRUE(sound.GetAudioSource(SoundManager::Type::Bgm, 0).clip()) << id;
        EXPECT_EQ(sound.GetAudioSource(SoundManager::Type::Bgm, 0).clip()->path(), SoundResourcePath(static_cast<BgmId>(id)));
    }
    for (int id = 1; id <= 17; ++id) {
        // One channel serves all the effects, each request replacing the clip of the one before.
        ASSERT_TRUE(sound.PlaySe(static_cast<SeId>(id), true, 1, false, 1.0f)) << id;
        ASSERT_TRUE(sound.GetAudioSource(SoundManager::Type::Se, 1).clip()) << id;
        EXPECT_EQ(sound.GetAudioSource(SoundManager::Type::Se, 1).clip()->path(), SoundResourcePath(static_cast<SeId>(id)));
    }
    EXPECT_FALSE(sound.PlaySe(SeId::None, true, 1, false, 1.0f)) << "id 0 has no clip";
}

TEST(StartSounds, AButtonSoundPlaysItsEffectAsAOneShotWithTheEffectSwitch) {
    testing_support::GameHarness game;
    game.Launch(SceneId::Boot);
    game.Frame();
    // Installed after the launch, so the counts below cover what the clicks start.
    engine::NullAudioDevice device;
    engine::Audio::SetDevice(&device);
    engine::GameObject& object = engine::GameObject::Create("Button");
    object.AddComponent<engine::Image>();
    engine::Button& button = object.AddComponent<engine::Button>();
    // No frame runs before the click, so the component must react to the button from the moment it
    // is added.
    object.AddComponent<ButtonSound>().m_seId = SeId::Cancel;

    button.Click();
    EXPECT_EQ(device.voiceCount(), 1);
    EXPECT_FLOAT_EQ(SoundManager::I()->GetAudioSource(SoundManager::Type::Se, -1).volume(), 1.0f);

    // The switch is changed between clicks without telling the sound code, so each click has to
    // read the saved value.
    SaveDataManager::I()->seOnOff() = 0;
    // No time has passed since the first click, so its voice still sounds and the silent one makes
    // two.
    button.Click();
    EXPECT_EQ(device.voiceCount(), 2);
    EXPECT_FLOAT_EQ(SoundManager::I()->GetAudioSource(SoundManager::Type::Se, -1).volume(), 0.0f);
    // The device is a local and must be detached before it goes out of scope.
    engine::Audio::SetDevice(nullptr);
}

}  // namespace
}  // namespace vellomir
