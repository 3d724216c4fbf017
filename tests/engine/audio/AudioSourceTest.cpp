/*
 * Checks when an AudioSource counts as playing, and its position, on a clock that the fixture
 * advances frame by frame. Each test makes its own source and feeds it clips built in memory.
 * Checks sit a little before and after an expected end, so rounding to whole frames does not
 * decide them.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "support/ManualFrame.h"

using namespace engine;

class AudioSourceTest : public ::testing::Test {
protected:
    // A one-second clip (the silent device never looks at the samples).
    std::shared_ptr<AudioClip> Clip(float seconds = 1.0f) {
        // At 1000 Hz mono a sample lasts 1 ms, so half a second is 500 zero samples.
        return AudioClip::FromSamples("tone", 1000, 1, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 1000)));
    }
    AudioSource& MakeSource() { return GameObject::Create("Sound").AddComponent<AudioSource>(); }
    // Adding 0.5 makes the cast round to the nearest frame: 0.9 s is 54 frames.
    void RunSeconds(float seconds) { frame.Run(static_cast<int>(seconds * 60.0f + 0.5f)); }

    testing_support::ManualFrame frame;
};

TEST_F(AudioSourceTest, SilentPlayingLastsTheClipsLengthOverItsPitch) {
    auto& source = MakeSource();
    source.SetClip(Clip(1.0f));
    source.Play();
    RunSeconds(0.9f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.9f, 0.02f);
    RunSeconds(0.2f);
    EXPECT_FALSE(source.isPlaying());

    // At double pitch the clip lasts 0.5 s, which the checks at 0.4 s and 0.6 s enclose.
    source.SetPitch(2.0f);
    source.Play();
    RunSeconds(0.4f);
    EXPECT_TRUE(source.isPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PitchChangedMidwayCountsFromThereAndLoopsNeverEnd) {
    auto& source = MakeSource();
    source.SetClip(Clip(1.0f));
    source.Play();
    RunSeconds(0.5f);
    source.SetPitch(0.5f);  // the second half now takes a second
    RunSeconds(0.9f);
    EXPECT_TRUE(source.isPlaying());
    // Now 1.1 s after the change. Had the new pitch been applied to the whole clip, it would last
    // 2 s and still be playing.
    RunSeconds(0.2f);
    EXPECT_FALSE(source.isPlaying());

    source.SetLoop(true);
    source.SetPitch(1.0f);
    source.Play();
    // Three full loops and a quarter, so the position is back at 0.25 s.
    RunSeconds(3.25f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.25f, 0.02f);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndStopOrDisablingEndsEverything) {
    auto& source = MakeSource();
    auto shot = Clip(0.5f);
    source.PlayOneShot(shot);
    RunSeconds(0.25f);
    // Starts at 0.25 s and ends at 0.75 s; the checks fall at 0.65 s and 0.85 s.
    source.PlayOneShot(shot);
    RunSeconds(0.4f);  // the first has ended, the second still plays
    EXPECT_TRUE(source.isPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source.isPlaying());

    // A one-shot and a looping clip now run together, and disabling the object must end both.
    source.PlayOneShot(shot);
    source.SetClip(Clip(2.0f));
    source.SetLoop(true);
    source.Play();
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    source.gameObject().SetActive(true);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, NoClipMeansNothingPlays) {
    auto& source = MakeSource();
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
}
