/*
 * Composes three looping tunes from note tables and renders them into sample buffers. Each tune
 * function sets a tempo, lists one chord per bar, and lets the helpers add drums, bass, arpeggio
 * and melody into one Buffer. All the helpers turn beats into seconds through the same Tempo,
 * which keeps the parts together. Echo and Normalize come last, once every note is in.
 */
#include <array>

#include "tools/assetgen/Audio.h"

namespace assetgen {

namespace {

using namespace synth;

// Bars have four beats. Bar serves both as the start time of a zero-based bar and as a length: at
// 132 beats a minute, Bar(1) is about 1.82 seconds.
struct Tempo {
    double beat;  // seconds per beat
    double Bar(int n) const { return beat * 4.0 * n; }
};

Voice Kick() {
    Voice v{Wave::Sine, {0.001f, 0.14f, 0.0f, 0.04f}};
    v.glide = 0.28f;
    return v;
}
Voice Snare() { return {Wave::Noise, {0.001f, 0.09f, 0.0f, 0.05f}, 5200.0f}; }
Voice Hat() { return {Wave::Noise, {0.001f, 0.025f, 0.0f, 0.02f}, 14000.0f}; }
Voice Bass() { return {Wave::Saw, {0.004f, 0.12f, 0.6f, 0.05f}, 800.0f}; }
Voice Pad() {
    Voice v{Wave::Saw, {0.7f, 0.5f, 0.75f, 1.1f}, 1100.0f};
    v.detune = 14.0f;
    return v;
}
Voice Bell() { return {Wave::Sine, {0.002f, 0.7f, 0.0f, 0.3f}}; }
Voice Arp() {
    Voice v{Wave::Square, {0.002f, 0.09f, 0.25f, 0.05f}, 2800.0f};
    v.duty = 0.25f;
    return v;
}
Voice Lead() {
    Voice v{Wave::Square, {0.01f, 0.2f, 0.6f, 0.12f}, 3600.0f};
    v.vibrato = 0.12f;
    return v;
}

struct Chord {
    int root;                 // MIDI note of the bass root
    std::array<int, 3> tones; // chord tones around middle C
};

// The kick falls on every beat in either mode; without fourOnFloor a softer one is added half a
// beat after the third. The snare takes beats two and four, and the hats play twice a beat, the
// second quieter. Seeds change with the beat, so that the noise hits are not all alike.
void Drums(Buffer& b, const Tempo& t, int bars, bool fourOnFloor) {
    for (int beat = 0; beat < bars * 4; ++beat) {
        const double at = beat * t.beat;
        b.Note(Kick(), at, 0.12, 150.0f, 0.9f);
        if (!fourOnFloor && beat % 4 == 2) b.Note(Kick(), at + t.beat * 0.5, 0.1, 150.0f, 0.6f);
        if (beat % 2 == 1) b.Note(Snare(), at, 0.08, 0.0f, 0.42f, static_cast<std::uint32_t>(beat + 11));
        for (int h = 0; h < 2; ++h) b.Note(Hat(), at + h * t.beat * 0.5, 0.02, 0.0f, h == 0 ? 0.16f : 0.1f, static_cast<std::uint32_t>(beat * 2 + h + 99));
    }
}

void BassLine(Buffer& b, const Tempo& t, const std::vector<Chord>& bars, float volume) {
    // Semitones above the chord's root, one per half beat: 12 is the octave and 7 the fifth. A
    // root of 45 plays 45, 45, 57, 45, 45, 57, 52, 57.
    const int pattern[8] = {0, 0, 12, 0, 0, 12, 7, 12};
    for (std::size_t bar = 0; bar < bars.size(); ++bar)
        for (int e = 0; e < 8; ++e)
            b.Note(Bass(), t.Bar(static_cast<int>(bar)) + e * t.beat * 0.5, t.beat * 0.4, Midi(bars[bar].root + pattern[e]), volume);
}

void Arpeggio(Buffer& b, const Tempo& t, const std::vector<Chord>& bars, int fromBar, int octave, float volume) {
    // Entries 0 to 2 pick a chord tone and 3 means the first tone an octave higher. The octave
    // parameter is in semitones: {69, 72, 76} with -12 plays 57, 60, 64, 60, 57, 60, 64, 69.
    const int order[8] = {0, 1, 2, 1, 0, 1, 2, 3};
    for (std::size_t bar = static_cast<std::size_t>(fromBar); bar < bars.size(); ++bar)
        for (int s = 0; s < 16; ++s) {
            const int step = order[s % 8];
            const int note = step == 3 ? bars[bar].tones[0] + 12 : bars[bar].tones[static_cast<std::size_t>(step)];
            b.Note(Arp(), t.Bar(static_cast<int>(bar)) + s * t.beat * 0.25, t.beat * 0.18, Midi(note + octave), volume);
        }
}

struct Step {
    double beats;
    int note;  // 0: rest
};

// Steps follow one another, and a rest moves the time on without sounding. The rest test looks at
// the note before transposing, so a rest stays silent at any transpose. Notes last 0.9 of their
// step, which separates repeated ones.
void Melody(Buffer& b, const Tempo& t, double startBar, const std::vector<Step>& steps, const Voice& voice, float volume, int transpose = 0) {
    double at = t.Bar(1) * startBar;
    for (const Step& s : steps) {
        if (s.note > 0) b.Note(voice, at, s.beats * t.beat * 0.9, Midi(s.note + transpose), volume);
        at += s.beats * t.beat;
    }
}

}  // namespace

// Driving, in A minor at 132 beats a minute: 16 bars, drums and bass throughout, the arpeggio from
// bar 5, the tune from bar 9. Loops cleanly, so double pitch in bonus time stays in time and in tune.
Buffer StageMusic() {
    const Tempo t{60.0 / 132.0};
    const Chord am{45, {69, 72, 76}}, f{41, {65, 69, 72}}, g{43, {67, 71, 74}}, e{40, {64, 68, 71}};
    const std::vector<Chord> bars = {am, am, f, f, g, g, e, e, am, am, f, f, g, g, e, e};
    Buffer b(t.Bar(16), true);
    Drums(b, t, 16, false);
    BassLine(b, t, bars, 0.32f);
    Arpeggio(b, t, bars, 4, -12, 0.07f);
    // Each row is 8 beats, or two bars. The four rows fill the eight bars from index 8 to the end
    // of the buffer, so a changed length must be made up elsewhere.
    const std::vector<Step> tune = {{1, 76}, {0.5, 74}, {0.5, 72}, {1, 74}, {1, 76}, {1, 72}, {1, 69}, {1, 72}, {1, 76},
                                    {1, 77}, {0.5, 76}, {0.5, 74}, {1, 72}, {1, 74}, {2, 76}, {2, 72},
                                    {1, 74}, {0.5, 76}, {0.5, 77}, {1, 79}, {1, 77}, {1, 76}, {1, 74}, {2, 71},
                                    {1, 76}, {1, 71}, {1, 68}, {1, 71}, {3, 76}, {1, 0}};
    Melody(b, t, 8, tune, Lead(), 0.13f);
    b.Echo(t.beat * 0.75, 0.3f, 0.35f);
    // Follows the echo, so that the level is set on the final mix, repeats included.
    b.Normalize(0.85f);
    return b;
}

// Calm, at 76 beats a minute: slow pads and a music box over eight bars.
Buffer TitleMusic() {
    const Tempo t{60.0 / 76.0};
    const Chord am{45, {57, 60, 64}}, f{41, {53, 57, 60}}, c{48, {55, 60, 64}}, g{43, {55, 59, 62}}, e{40, {56, 59, 64}};
    const std::vector<Chord> bars = {am, f, c, g, am, f, e, e};
    Buffer b(t.Bar(8), true);
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        // Holds the three chord tones together for most of the bar.
        for (int tone : bars[bar].tones) b.Note(Pad(), t.Bar(static_cast<int>(bar)), t.Bar(1) * 0.92, Midi(tone), 0.07f);
        b.Note(Bass(), t.Bar(static_cast<int>(bar)), t.Bar(1) * 0.9, Midi(bars[bar].root), 0.12f);
    }
    const std::vector<Step> box = {{1, 81}, {0.5, 76}, {0.5, 72}, {1, 76}, {1, 0}, {1, 81}, {0.5, 77}, {0.5, 72}, {1, 77}, {1, 0},
                                   {1, 79}, {0.5, 76}, {0.5, 72}, {1, 76}, {1, 79}, {1, 83}, {0.5, 79}, {0.5, 74}, {2, 79},
                                   {1, 81}, {0.5, 76}, {0.5, 72}, {1, 76}, {1, 0}, {1, 81}, {0.5, 77}, {0.5, 72}, {1, 77}, {1, 0},
                                   {1, 80}, {0.5, 76}, {0.5, 71}, {1, 76}, {1, 80}, {3, 83}, {1, 0}};
    Melody(b, t, 0, box, Bell(), 0.2f);
    Melody(b, t, 0, box, Bell(), 0.05f, 12);  // a quiet octave above: the music box's shimmer
    b.Echo(t.beat * 0.5, 0.38f, 0.5f);
    b.Normalize(0.7f);
    return b;
}

// Bright, in C major at 150 beats a minute: eight bars of four-on-the-floor and fast arpeggios.
Buffer BonusMusic() {
    const Tempo t{60.0 / 150.0};
    const Chord c{48, {72, 76, 79}}, g{43, {71, 74, 79}}, am{45, {72, 76, 81}}, f{41, {72, 77, 81}};
    const std::vector<Chord> bars = {c, g, am, f, c, g, f, g};
    Buffer b(t.Bar(8), true);
    Drums(b, t, 8, true);
    BassLine(b, t, bars, 0.3f);
    Arpeggio(b, t, bars, 0, 0, 0.08f);
    // Again four rows of 8 beats, matching the eight bars of chords.
    const std::vector<Step> tune = {{1.5, 84}, {0.5, 83}, {1, 79}, {1, 76}, {1.5, 83}, {0.5, 81}, {2, 79},
                                    {1.5, 81}, {0.5, 83}, {1, 84}, {1, 81}, {2, 77}, {2, 81},
                                    {1.5, 84}, {0.5, 83}, {1, 79}, {1, 76}, {1, 77}, {1, 81}, {2, 84},
                                    {1, 81}, {1, 77}, {1, 81}, {1, 83}, {4, 79}};
    Melody(b, t, 0, tune, Lead(), 0.12f);
    b.Echo(t.beat * 0.5, 0.25f, 0.3f);
    b.Normalize(0.85f);
    return b;
}

}  // namespace assetgen
