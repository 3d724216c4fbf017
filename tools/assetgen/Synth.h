// A small synthesiser for the music and the effects: oscillators, envelopes, a filter, and a buffer
// that can wrap notes round its end so a loop joins without a click. Mono, 44.1 kHz, floats.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen::synth {

inline constexpr int RATE = 44100;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Envelope {
    float attack = 0.005f;   // seconds
    float decay = 0.1f;
    float sustain = 0.7f;    // level
    float release = 0.1f;
};

struct Voice {
    Wave wave = Wave::Sine;
    Envelope envelope;
    float cutoff = 20000.0f;   // one-pole low-pass, Hz
    float glide = 1.0f;        // frequency at the end over frequency at the start (pitch sweeps)
    float vibrato = 0.0f;      // depth in semitones, at 5.5 Hz
    float detune = 0.0f;       // a second oscillator this many cents up (0: none)
    float duty = 0.5f;         // square waves
};

class Buffer {
public:
    // A buffer of `seconds`; with loop set, notes running past the end continue from the start.
    Buffer(double seconds, bool loop);
    std::vector<float>& Samples() { return m_samples; }
    const std::vector<float>& Samples() const { return m_samples; }
    double Seconds() const { return static_cast<double>(m_samples.size()) / RATE; }

    // Adds one note: start and length in seconds (the release follows the length), frequency in Hz.
    void Note(const Voice& voice, double start, double length, float frequency, float volume, std::uint32_t seed = 1);
    // A feedback echo, wrapped like the notes when the buffer loops.
    void Echo(double delay, float feedback, float mix);
    // Scales the whole buffer so its peak is `peak`, through a soft limiter.
    void Normalize(float peak);

private:
    void Add(std::int64_t index, float value);
    std::vector<float> m_samples;
    bool m_loop;
};

// Equal temperament: MIDI note number to Hz (69 = A4 = 440 Hz).
float Midi(int note);

}  // namespace assetgen::synth
