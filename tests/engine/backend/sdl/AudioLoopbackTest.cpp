/*
 * Plays generated clips through an OpenAL loopback device, where the test itself asks for the
 * mixed stereo samples instead of a sound card. Playback moves on as RenderSamples is called, so
 * the tests render a stretch of sound before checking pitch, silence or whether a voice has ended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/backend/sdl/OpenAlDevice.h"

using namespace engine;

namespace {

constexpr int RATE = 44100;

std::shared_ptr<AudioClip> Tone(float hertz) {
    std::vector<std::int16_t> samples(RATE);
    // One second holds a whole number of 440 Hz periods, so the loop has no jump at its seam.
    for (int i = 0; i < RATE; ++i) samples[i] = static_cast<std::int16_t>(12000.0 * std::sin(2.0 * M_PI * hertz * i / RATE));
    return AudioClip::FromSamples("tone", RATE, 1, std::move(samples));
}

// Rising zero crossings of the left channel per second of stereo samples.
int Frequency(const std::vector<std::int16_t>& stereo) {
    int crossings = 0;
    // Left and right samples alternate, so i - 2 is the previous left one. Zero counts as
    // positive, which keeps a crossing through exact zero from counting twice.
    for (std::size_t i = 2; i < stereo.size(); i += 2) crossings += stereo[i - 2] < 0 && stereo[i] >= 0;
    return crossings * RATE / static_cast<int>(stereo.size() / 2);
}

}  // namespace

TEST(AudioLoopbackTest, PitchTwoOnALoopingToneDoublesItsFrequency) {
    OpenAlDevice device(OpenAlDevice::Output::Loopback, RATE);
    ASSERT_TRUE(device.hasOutput());
    VoiceId voice = device.Play(Tone(440.0f), {1.0f, 1.0f, true});
    ASSERT_NE(voice, 0u);
    device.RenderSamples(RATE / 10);  // let the mixer settle
    EXPECT_NEAR(Frequency(device.RenderSamples(RATE)), 440, 2);

    device.Apply(voice, {1.0f, 2.0f, true});
    device.RenderSamples(RATE / 10);
    EXPECT_NEAR(Frequency(device.RenderSamples(RATE)), 880, 2);
    EXPECT_TRUE(device.IsPlaying(voice));

    device.Stop(voice);
    EXPECT_FALSE(device.IsPlaying(voice));
    device.RenderSamples(RATE / 100);  // the mixer fades a stopped voice out instead of clicking
    auto silence = device.RenderSamples(RATE / 10);
    EXPECT_TRUE(std::all_of(silence.begin(), silence.end(), [](std::int16_t s) { return std::abs(s) < 2; }));
}

TEST(AudioLoopbackTest, AShortClipEndsAndItsVoiceIsReleased) {
    OpenAlDevice device(OpenAlDevice::Output::Loopback, RATE);
    std::vector<std::int16_t> samples(RATE / 10, 1000);
    VoiceId voice = device.Play(AudioClip::FromSamples("blip", RATE, 1, samples), {1.0f, 1.0f, false});
    EXPECT_TRUE(device.IsPlaying(voice));
    // The clip lasts a tenth of a second, so a fifth runs past its end.
    device.RenderSamples(RATE / 5);
    device.Pump();
    EXPECT_FALSE(device.IsPlaying(voice));
}
