#include "game/sound/ShutterSENative.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/sound/SoundManager.h"

namespace vellomir {
namespace {

// Two quick clicks (the shutter opening and closing): decaying noise bursts, 16-bit mono at 44.1 kHz.
std::shared_ptr<engine::AudioClip> MakeShutterClip() {
    constexpr int RATE = 44100;
    constexpr int LENGTH = RATE / 8;
    constexpr int SECOND_CLICK = RATE / 20;
    std::vector<std::int16_t> samples(LENGTH);
    std::uint32_t noise = 0x2545F491u;
    for (int i = 0; i < LENGTH; ++i) {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        float white = static_cast<float>(noise & 0xFFFF) / 32768.0f - 1.0f;
        int sinceClick = i < SECOND_CLICK ? i : i - SECOND_CLICK;
        float envelope = std::exp(-static_cast<float>(sinceClick) / (RATE * 0.006f)) * (i < SECOND_CLICK ? 0.9f : 0.7f);
        samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(white * envelope * 32000.0f);
    }
    return engine::AudioClip::FromSamples("Shutter", RATE, 1, std::move(samples));
}

}  // namespace

void ShutterSENative::Play() {
    static const std::shared_ptr<engine::AudioClip> clip = MakeShutterClip();
    // The system's shutter sound ignores the game's effect switch, and so does ours.
    SoundManager::I()->GetAudioSource(SoundManager::Type::Se, SoundManager::SHARED_CHANNEL).PlayOneShot(clip);
}

}  // namespace vellomir
