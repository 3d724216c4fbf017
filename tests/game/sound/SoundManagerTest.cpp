// The sound manager's rules: music restarts with its pitch kept, numbered channels play one clip
// each, the shared source overlaps, a switched-off sound plays at volume 0, a missing clip is silent.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/resources/Resources.h"
#include "game/sound/SoundManager.h"
#include "support/ManualFrame.h"

namespace vellomir {
namespace {

using Type = SoundManager::Type;

// A clip of the given length in seconds (silence; the device only counts time).
std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
    // The rate only sets the sample count: with one channel, 0.5 seconds make 4000 samples and 2
    // seconds 16000, each zero because the vector value-initialises them.
    const int rate = 8000;
    return engine::AudioClip::FromSamples(name, rate, 1, std::vector<std::int16_t>(static_cast<std::size_t>(rate * seconds)));
}

// Each test gets its own frame driver, counting device and manager, with two 2-second tracks and
// two half-second effects registered under short keys. Effects must stay shorter than the waits in
// the tests that expect them to end, and tracks longer than the half second the switching test
// plays.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterAudioClipLoader();
        engine::Audio::SetDevice(&m_device);
        // The clips are provided before the Load calls below, because registration already looks a
        // path up and logs one it can't find.
        engine::Resources::Provide<engine::AudioClip>("Test/Music", Clip("Music", 2.0f));
        engine::Resources::Provide<engine::AudioClip>("Test/Other", Clip("Other", 2.0f));
        engine::Resources::Provide<engine::AudioClip>("Test/Hit", Clip("Hit", 0.5f));
        engine::Resources::Provide<engine::AudioClip>("Test/Pop", Clip("Pop", 0.5f));
        m_sound = &engine::GameObject::Create("Managers").AddComponent<SoundManager>();
        m_sound->LoadBgm("Music", "Test/Music");
        m_sound->LoadBgm("Other", "Test/Other");
        m_sound->LoadSe("Hit", "Test/Hit");
        m_sound->LoadSe("Pop", "Test/Pop");
    }
    void TearDown() override {
        // Audio holds a plain pointer to a member of this fixture, so it is dropped before the
        // fixture goes. Clearing the resources keeps the test clips out of the next test.
        engine::Audio::SetDevice(nullptr);
        engine::Resources::Clear();
    }
    engine::AudioSource& Source(Type type, int channel) { return m_sound->GetAudioSource(type, channel); }
    // Converts to whole frames at 60 a second; the added half rounds to the nearest before the
    // cast cuts off the fraction, so 0.6 gives 36 frames even if the float product falls just
    // under.
    void Seconds(float seconds) { m_frame.Run(static_cast<int>(seconds * 60.0f + 0.5f)); }

    testing_support::ManualFrame m_frame;
    engine::NullAudioDevice m_device;
    SoundManager* m_sound = nullptr;
};

TEST_F(SoundManagerTest, MusicLoopsAtItsVolumeAndKeepsThePitchAcrossTracks) {
    EXPECT_FALSE(m_sound->PlayBgm("Nothing", true, 1.0f));
    // Set before any track has started, so the checks below show that starting and changing music
    // both leave the pitch alone.
    m_sound->SetBgmPitch(2.0f);
    ASSERT_TRUE(m_sound->PlayBgm("Music", true, 0.3f));
    engine::AudioSource& music = Source(Type::Bgm, 0);
    EXPECT_EQ(music.clip()->path(), "Test/Music");
    EXPECT_FLOAT_EQ(music.volume(), 0.3f);
    EXPECT_TRUE(music.loop());
    EXPECT_FLOAT_EQ(m_sound->GetBgmPitch(), 2.0f);
    // Three seconds outlast the 2-second clip even at normal pitch, so a source still playing must
    // have looped.
    Seconds(3.0f);
    EXPECT_TRUE(music.isPlaying()) << "looping past the clip's end";

    ASSERT_TRUE(m_sound->PlayBgm("Other", false, 1.0f));
    // The reference taken before the change now shows the new clip, since all music goes through
    // one source.
    EXPECT_EQ(music.clip()->path(), "Test/Other");
    EXPECT_FLOAT_EQ(music.volume(), 0.0f) << "switched off: playing silently";
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FLOAT_EQ(m_sound->GetBgmPitch(), 2.0f);

    EXPECT_TRUE(m_sound->StopBgm());
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(SoundManagerTest, SwitchingTheMusicOnOrOffDoesNotRestartIt) {
    m_sound->PlayBgm("Music", true, 1.0f);
    // Half a second in, a restart would show as a position near zero. The tolerance of 0.02 below
    // is a little more than one frame.
    Seconds(0.5f);
    m_sound->OnOffBgm(false, 1.0f);
    EXPECT_FLOAT_EQ(Source(Type::Bgm, 0).volume(), 0.0f);
    m_sound->OnOffBgm(true, 0.3f);
    EXPECT_FLOAT_EQ(Source(Type::Bgm, 0).volume(), 0.3f);
    EXPECT_NEAR(Source(Type::Bgm, 0).time(), 0.5f, 0.02f);
}

TEST_F(SoundManagerTest, AChannelPlaysOneClipAtATimeAndALoopingOneKeepsPlaying) {
    ASSERT_TRUE(m_sound->PlaySe("Hit", true, 0, true, 0.8f));
    // Four times the length of the effect, so only looping can keep the channel busy.
    Seconds(2.0f);
    EXPECT_TRUE(m_sound->IsSePlay(0)) << "a looping channel plays on, so callers leave it be";
    EXPECT_FLOAT_EQ(Source(Type::Se, 0).volume(), 0.8f);

    ASSERT_TRUE(m_sound->PlaySe("Pop", true, 0, false, 1.0f));
    EXPECT_EQ(Source(Type::Se, 0).clip()->path(), "Test/Pop") << "a new request cuts the channel off";
    EXPECT_NEAR(Source(Type::Se, 0).time(), 0.0f, 1e-4f);
    // A count of 2 would mean the looping effect was still sounding under the new one.
    EXPECT_EQ(m_device.voiceCount(), 1);
    // 36 frames take the half-second clip past its end. The channel falls quiet only if this
    // request's loop flag replaced the looping one set earlier on the same source.
    Seconds(0.6f);
    EXPECT_FALSE(m_sound->IsSePlay(0));
}

TEST_F(SoundManagerTest, OneShotsOnTheSharedSourceOverlap) {
    ASSERT_TRUE(m_sound->PlaySe("Hit", true, SoundManager::SHARED_CHANNEL, false, 1.0f));
    ASSERT_TRUE(m_sound->PlaySe("Pop", true, 9, false, 1.0f)) << "any other channel number is the shared source";
    EXPECT_EQ(m_device.voiceCount(), 2);
    EXPECT_TRUE(m_sound->IsSePlay(-1));
    EXPECT_FALSE(m_sound->IsSePlay(1));
    // An out-of-range number reaches the shared source here too, and stopping it ends both
    // overlapping clips.
    m_sound->StopSe(7);
    EXPECT_FALSE(m_sound->IsSePlay(-1));
}

TEST_F(SoundManagerTest, ASwitchedOffEffectStillPlaysAtVolumeZero) {
    // The off switch overrides the requested 0.8, yet the loop still starts, so the channel reads
    // as busy and can be made audible later.
    m_sound->PlaySe("Hit", false, 0, true, 0.8f);
    EXPECT_TRUE(m_sound->IsSePlay(0));
    EXPECT_FLOAT_EQ(Source(Type::Se, 0).volume(), 0.0f);
    m_sound->PlaySe("Pop", false, -1, false, 1.0f);
    EXPECT_FLOAT_EQ(Source(Type::Se, -1).volume(), 0.0f);
}

TEST_F(SoundManagerTest, TheEffectSwitchSetsEveryEffectSourceAndLeavesTheMusic) {
    m_sound->PlayBgm("Music", true, 0.3f);
    m_sound->PlaySe("Hit", true, 2, true, 0.8f);
    m_sound->OnOffSe(false);
    // Starts at -1 to take in the shared source along with the numbered channels.
    for (int channel = -1; channel < SoundManager::SE_CHANNEL; ++channel)
        EXPECT_FLOAT_EQ(Source(Type::Se, channel).volume(), 0.0f) << channel;
    EXPECT_TRUE(m_sound->IsSePlay(2));
    EXPECT_FLOAT_EQ(Source(Type::Bgm, 0).volume(), 0.3f);
    // Switching on sets full volume everywhere: channel 2 comes back at 1.0, not at the 0.8 it was
    // started with.
    m_sound->OnOffSe(true);
    for (int channel = -1; channel < SoundManager::SE_CHANNEL; ++channel)
        EXPECT_FLOAT_EQ(Source(Type::Se, channel).volume(), 1.0f) << channel;
}

TEST_F(SoundManagerTest, AnUnregisteredKeyPlaysNothingAndAMissingClipIsSilentAndLoggedOnce) {
    EXPECT_FALSE(m_sound->PlaySe("Never", true, -1, false, 1.0f));
    engine::LogCapture log;
    m_sound->LoadSe("Lost", "Test/Lost");
    EXPECT_TRUE(log.Contains("Test/Lost"));
    // Counted after registration has logged the missing path, so the comparison at the end catches
    // any line added by the two plays.
    std::size_t lines = log.Lines().size();
    // True means the key is registered, not that something sounds; no voice is started for the
    // missing clip.
    EXPECT_TRUE(m_sound->PlaySe("Lost", true, -1, false, 1.0f));
    EXPECT_TRUE(m_sound->PlaySe("Lost", true, 1, false, 1.0f));
    EXPECT_EQ(m_device.voiceCount(), 0);
    EXPECT_EQ(log.Lines().size(), lines);
}

TEST_F(SoundManagerTest, RegisteringAKeyAgainReplacesItsSound) {
    m_sound->LoadSe("Hit", "Test/Pop");
    m_sound->PlaySe("Hit", true, 0, false, 1.0f);
    EXPECT_EQ(Source(Type::Se, 0).clip()->path(), "Test/Pop");
}

TEST_F(SoundManagerTest, TheSourcesLiveOnOneSoundObjectKeptAcrossScenesAndGoneWithTheManager) {
    // Without this the scene change below would take the manager, and its sources with it.
    engine::DontDestroyOnLoad(m_sound->gameObject());  // as on the application object
    m_sound->StopBgm();
    engine::GameObject& holder = Source(Type::Bgm, 0).gameObject();
    EXPECT_EQ(holder.name(), "Sound");
    EXPECT_EQ(holder.GetComponents<engine::AudioSource>().size(), 6u);
    // The reference turns false once its object is destroyed, so it can be tested after the object
    // has gone.
    engine::Ref<engine::GameObject> kept(holder);
    m_frame.world.ClearScene();
    EXPECT_TRUE(kept) << "survives a scene change";
    engine::Destroy(m_sound->gameObject());
    // A frame runs before the check, so the removal need not be immediate. The fixture's manager
    // pointer is stale from here on, and TearDown does not use it.
    m_frame.Run();
    EXPECT_FALSE(kept);
}

TEST(SoundManagerSingleton, IsValidFromCreationLikeEveryManager) {
    testing_support::ManualFrame frame;
    auto& sound = engine::GameObject::Create("Managers").AddComponent<SoundManager>();
    // Checked before the first frame, so other components may rely on the manager as soon as it is
    // added.
    EXPECT_TRUE(SoundManager::IsValid());
    frame.Run();
    EXPECT_EQ(SoundManager::I(), &sound);
}

}  // namespace
}  // namespace vellomir
