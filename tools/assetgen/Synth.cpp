/*
 * Turns note descriptions into mono float samples. Note runs an oscillator through a one-pole
 * low-pass and an envelope, and Add sums the result into the shared sample array, wrapping or
 * dropping indices outside it. Echo and Normalize rework that array in place, so they affect just
 * the notes already added.
 */
#include "tools/assetgen/Synth.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/Rng.h"

namespace assetgen::synth {

namespace {

constexpr double TAU = 6.283185307179586;

// Phase counts cycles, not radians, and may keep growing: 2.75 is read as 0.75.
float Oscillator(Wave wave, double phase, float duty, Rng& noise) {
    const double f = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine: return static_cast<float>(std::sin(TAU * f));
    case Wave::Triangle: return static_cast<float>(f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f);
    case Wave::Square: return f < duty ? 0.8f : -0.8f;
    case Wave::Saw: return static_cast<float>(2.0 * f - 1.0) * 0.8f;
    case Wave::Noise: return noise.Unit() * 2.0f - 1.0f;
    }
    return 0.0f;
}

float EnvelopeAt(const Envelope& e, double t, double length) {
    double level;
    // A zero attack or decay skips its branch, so neither division sees zero. With the default
    // envelope, t = 0.055 is halfway through the decay: 1 - 0.3 * 0.5 = 0.85.
    if (t < e.attack) level = t / e.attack;
    else if (t < e.attack + e.decay) level = 1.0 - (1.0 - e.sustain) * (t - e.attack) / e.decay;
    else level = e.sustain;
    // The inner call passes a length beyond its t, so it skips this branch and the recursion stops
    // there. Halfway through the release a quarter of the level is left.
    if (t > length) {
        // Release from wherever the note was when it ended.
        const float atEnd = EnvelopeAt(e, length, length + 1.0);
        const double r = (t - length) / std::max(e.release, 1e-4f);
        return r >= 1.0 ? 0.0f : static_cast<float>(atEnd * (1.0 - r) * (1.0 - r));
    }
    return static_cast<float>(level);
}

}  // namespace

float Midi(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

Buffer::Buffer(double seconds, bool loop) : m_samples(static_cast<std::size_t>(seconds * RATE), 0.0f), m_loop(loop) {}

void Buffer::Add(std::int64_t index, float value) {
    const auto size = static_cast<std::int64_t>(m_samples.size());
    // The second modulo lifts negative remainders into range: with 100 samples, -3 becomes 97.
    if (m_loop) index = ((index % size) + size) % size;
    if (index >= 0 && index < size) m_samples[static_cast<std::size_t>(index)] += value;
}

void Buffer::Note(const Voice& v, double start, double length, float frequency, float volume, std::uint32_t seed) {
    Rng noise(seed);
    const double total = length + v.envelope.release;
    const auto count = static_cast<std::int64_t>(total * RATE);
    const auto first = static_cast<std::int64_t>(std::llround(start * RATE));
    const float alpha = 1.0f - std::exp(-static_cast<float>(TAU) * v.cutoff / RATE);
    const double detuneRatio = std::exp2(v.detune / 1200.0);
    double phase = 0.0, phase2 = 0.0;
    float filtered = 0.0f;
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / RATE;
        // A glide of 2 gives 1.41 times the pitch at half length; the min holds the final pitch
        // through the release.
        const double sweep = v.glide != 1.0f ? std::pow(static_cast<double>(v.glide), std::min(1.0, t / std::max(length, 1e-3))) : 1.0;
        const double vib = v.vibrato > 0.0f ? std::exp2(v.vibrato * std::sin(TAU * 5.5 * t) / 12.0) : 1.0;
        const double f = frequency * sweep * vib;
        // Summed step by step because f changes during sweeps and vibrato; f * t would give the
        // wrong pitch.
        phase += f / RATE;
        float s = Oscillator(v.wave, phase, v.duty, noise);
        if (v.detune != 0.0f) {
            phase2 += f * detuneRatio / RATE;
            s = 0.5f * (s + Oscillator(v.wave, phase2, v.duty, noise));
        }
        filtered += alpha * (s - filtered);
        Add(first + i, filtered * EnvelopeAt(v.envelope, t, length) * volume);
    }
}

void Buffer::Echo(double delay, float feedback, float mix) {
    const auto d = static_cast<std::size_t>(delay * RATE);
    const std::size_t n = m_samples.size();
    std::vector<float> wet(n, 0.0f);
    // Two passes round the buffer so a looping echo settles into its steady state.
    const int passes = m_loop ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t i = 0; i < n; ++i) {
            // An index of n means no source. Reading wet as well as dry makes the repeats decay:
            // feedback 0.5 gives 0.5, 0.25, 0.125.
            const std::size_t from = i >= d ? i - d : (m_loop ? i + n - d : n);
            if (from < n) wet[i] = (m_samples[from] + wet[from]) * feedback;
        }
    for (std::size_t i = 0; i < n; ++i) m_samples[i] += wet[i] * mix;
}

void Buffer::Normalize(float peak) {
    // The floor keeps a silent buffer from dividing by zero.
    float top = 1e-6f;
    for (float s : m_samples) top = std::max(top, std::abs(s));
    const float gain = peak / top;
    for (float& s : m_samples) s = std::tanh(s * gain * 1.2f) / std::tanh(1.2f);
}

}  // namespace assetgen::synth
