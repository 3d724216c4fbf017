/*
 * Synthesises the sound effects and queues the jobs that write all the game's audio. Each effect
 * function fills its own Buffer by layering notes, SoundEffect picks one by number, and AddAudio
 * sets the level, encodes and saves. Times are in seconds, and notes that overlap are mixed, so
 * chords use quieter notes than single tones do.
 */
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/assetgen/Audio.h"
#include "tools/assetgen/Ogg.h"

namespace assetgen {

namespace {

using namespace synth;

Voice Blip(Wave wave, float release = 0.05f) { return {wave, {0.002f, 0.06f, 0.4f, release}}; }

// The envelope is fixed here, and callers choose only the wave, the pitch glide and the cutoff. A
// glide below 1 makes the pitch fall, one above 1 makes it rise.
Voice Sweep(Wave wave, float glide, float cutoff = 20000.0f) {
    Voice v{wave, {0.005f, 0.1f, 0.7f, 0.08f}, cutoff};
    v.glide = glide;
    return v;
}

Voice Chime() { return {Wave::Sine, {0.001f, 0.35f, 0.0f, 0.2f}}; }

// A short arpeggio of MIDI notes, one every `step` seconds.
void Run(Buffer& b, const Voice& v, std::initializer_list<int> notes, double step, double length, float volume, double start = 0.0) {
    // Spacing and length are independent, so notes may overlap: TitleTap starts four notes at 0,
    // 0.05, 0.1 and 0.15, each 0.3 long.
    double at = start;
    for (int n : notes) {
        b.Note(v, at, length, Midi(n), volume);
        at += step;
    }
}

// Button ok: two quick rising blips.
Buffer Ok() {
    // The second blip starts at 0.045, lasts 0.04 and has a release of 0.05, so it ends at 0.135,
    // within the buffer.
    Buffer b(0.16, false);
    Run(b, Blip(Wave::Square), {84, 91}, 0.045, 0.04, 0.35);
    return b;
}

// The reverse of Ok: the same interval of seven semitones, but falling.
Buffer Cancel() {
    Buffer b(0.2, false);
    Run(b, Blip(Wave::Square), {79, 72}, 0.06, 0.05, 0.35);
    return b;
}

Buffer StageStart() {
    Buffer b(0.7, false);
    Run(b, Blip(Wave::Square, 0.15f), {72, 76, 79, 84}, 0.07, 0.08, 0.3);
    // 0.28 is the next step after the four notes at 0.07 intervals, so the chime lands in rhythm,
    // an octave above the last of them.
    b.Note(Chime(), 0.28, 0.3, Midi(96), 0.25f);
    return b;
}

// The light burning a ghost: a buzzing hum with a crackle. Every part repeats exactly in 0.4 s (44
// periods of 110 Hz, four of the 10 Hz tremolo), so the loop joins without a click.
Buffer AttackLoop() {
    Buffer b(0.4, true);
    Voice crackle{Wave::Noise, {0.0f, 0.0f, 1.0f, 0.0f}, 7000.0f};
    b.Note(crackle, 0.0, 0.4, 0.0f, 0.1f, 5);
    // The crackle is already in the samples, so the loop must add to them rather than overwrite;
    // the tremolo then shapes both together.
    auto& s = b.Samples();
    const double tau = 6.283185307179586;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        double hum = 0.0;
        // Each harmonic is a whole multiple of 110 Hz and so also fits the loop exactly; the
        // sixth, 660 Hz, makes 264 periods.
        for (int h = 1; h <= 6; ++h) hum += std::sin(tau * 110.0 * h * t) / h;  // a soft saw, harmonic by harmonic
        // Swings between 0.5 and 1, so the sound pulses without dropping out.
        const double tremolo = 0.75 + 0.25 * std::sin(tau * 10.0 * t);
        s[i] = static_cast<float>((s[i] + 0.3 * hum) * tremolo);
    }
    return b;
}

Buffer Talk() {
    Buffer b(0.12, false);
    b.Note(Sweep(Wave::Sine, 1.6f), 0.0, 0.05, 600.0f, 0.45f);
    return b;
}

// A ghost popping: a falling tone, a puff of noise and a little sparkle.
Buffer EnemyDeath() {
    Buffer b(0.45, false);
    b.Note(Sweep(Wave::Triangle, 0.25f), 0.0, 0.16, 700.0f, 0.5f);
    b.Note({Wave::Noise, {0.001f, 0.12f, 0.0f, 0.05f}, 3000.0f}, 0.0, 0.1, 0.0f, 0.35f, 7);
    // The two chimes start at 0.1 and 0.16, so the sparkle comes in while the tone is ending.
    Run(b, Chime(), {96, 100}, 0.06, 0.05, 0.12, 0.1);
    return b;
}

Buffer TitleTap() {
    Buffer b(1.0, false);
    Run(b, Chime(), {79, 84, 88, 91}, 0.05, 0.3, 0.22);
    Voice whoosh{Wave::Noise, {0.25f, 0.2f, 0.0f, 0.2f}, 2500.0f};
    b.Note(whoosh, 0.0, 0.3, 0.0f, 0.2f, 3);
    return b;
}

Buffer Result() {
    Buffer b(0.18, false);
    b.Note(Sweep(Wave::Sine, 0.5f), 0.0, 0.05, 320.0f, 0.5f);
    // A quieter, shorter square tick on the same start gives the low sine a sharper edge.
    b.Note(Blip(Wave::Square, 0.03f), 0.0, 0.02, Midi(88), 0.15f);
    return b;
}

Buffer Charge() {
    Buffer b(0.6, false);
    b.Note(Sweep(Wave::Square, 4.0f, 3000.0f), 0.0, 0.35, 300.0f, 0.25f);
    // Starts at 0.32, just before the 0.35 sweep ends, so the rise runs into the chimes without a
    // gap.
    Run(b, Chime(), {91, 96}, 0.08, 0.1, 0.2, 0.32);
    return b;
}

// The same two chime notes that end Charge, here alone and louder.
Buffer Gold() {
    Buffer b(0.45, false);
    Run(b, Chime(), {91, 96}, 0.07, 0.15, 0.3);
    return b;
}

// The light coming on: a soft swell of filtered noise over a low hum.
Buffer LightOn() {
    Buffer b(0.35, false);
    b.Note({Wave::Noise, {0.08f, 0.1f, 0.3f, 0.12f}, 1800.0f}, 0.0, 0.15, 0.0f, 0.3f, 9);
    b.Note(Sweep(Wave::Sine, 1.5f), 0.0, 0.2, 180.0f, 0.3f);
    return b;
}

Buffer DressUnlock() {
    Buffer b(0.8, false);
    // At 0.06 apart and 0.2 long, up to four of the five chimes sound together.
    Run(b, Chime(), {84, 88, 91, 96, 100}, 0.06, 0.2, 0.22);
    return b;
}

Buffer DressMiss() {
    Buffer b(0.35, false);
    Voice buzz{Wave::Square, {0.002f, 0.05f, 0.8f, 0.03f}, 1500.0f};
    b.Note(buzz, 0.0, 0.09, 150.0f, 0.3f);
    // The second buzz is slightly lower and follows a gap of 0.05.
    b.Note(buzz, 0.14, 0.12, 140.0f, 0.3f);
    return b;
}

// A new best score: a short fanfare.
Buffer Best() {
    Buffer b(1.2, false);
    const Voice brass{Wave::Square, {0.01f, 0.1f, 0.6f, 0.2f}, 3500.0f};
    Run(b, brass, {72, 76, 79}, 0.1, 0.08, 0.2);
    // The chord enters after the three-note run, whose last note starts at 0.2. Its notes take
    // 0.13 each instead of the run's 0.2 because four of them add up.
    for (int n : {72, 76, 79, 84}) b.Note(brass, 0.32, 0.5, Midi(n), 0.13f);
    b.Note(Chime(), 0.32, 0.5, Midi(96), 0.2f);
    return b;
}

Buffer BonusStart() {
    Buffer b(1.0, false);
    b.Note(Sweep(Wave::Saw, 4.0f, 4000.0f), 0.0, 0.35, 200.0f, 0.2f);
    // The chord waits until the 0.35 sweep is over, and the chimes then start on top of it at 0.4.
    for (int n : {72, 76, 79, 83}) b.Note({Wave::Square, {0.005f, 0.2f, 0.4f, 0.25f}, 4000.0f}, 0.36, 0.3, Midi(n), 0.12f);
    Run(b, Chime(), {96, 100, 103}, 0.05, 0.2, 0.15, 0.4);
    return b;
}

// The end of a run: the iris closing (a falling whoosh), then its last beat (a thud and a low chord).
Buffer EndClose() {
    Buffer b(0.45, false);
    b.Note({Wave::Noise, {0.02f, 0.2f, 0.5f, 0.1f}, 3000.0f}, 0.0, 0.3, 0.0f, 0.3f, 13);
    b.Note(Sweep(Wave::Triangle, 0.4f), 0.0, 0.3, 500.0f, 0.35f);
    return b;
}

Buffer EndShut() {
    Buffer b(1.1, false);
    // Set up by hand because Sweep's envelope is fixed and this thud needs a longer one.
    Voice thud{Wave::Sine, {0.001f, 0.25f, 0.0f, 0.1f}};
    thud.glide = 0.4f;
    b.Note(thud, 0.0, 0.25, 120.0f, 0.8f);
    // An A minor chord, started just after the thud so that the hit is heard first.
    for (int n : {45, 52, 57, 60}) b.Note({Wave::Saw, {0.01f, 0.5f, 0.3f, 0.4f}, 900.0f}, 0.02, 0.5, Midi(n), 0.1f);
    return b;
}

}  // namespace

// The id is also the file number, so 6 ends up as SE/006. A new effect needs a case here as well
// as a larger EFFECT_COUNT; an unknown id gets a very short buffer with no notes.
Buffer SoundEffect(int id) {
    switch (id) {
    case 1: return Ok();
    case 2: return Cancel();
    case 3: return StageStart();
    case 4: return AttackLoop();
    case 5: return Talk();
    case 6: return EnemyDeath();
    case 7: return TitleTap();
    case 8: return Result();
    case 9: return Charge();
    case 10: return Gold();
    case 11: return LightOn();
    case 12: return DressUnlock();
    case 13: return DressMiss();
    case 14: return Best();
    case 15: return BonusStart();
    case 16: return EndClose();
    case 17: return EndShut();
    default: return Buffer(0.01, false);
    }
}

void AddAudio(Jobs& jobs) {
    const auto write = [](Output& out, const std::string& path, Buffer buffer, float peak) {
        // A peak of 0 leaves the level as composed, which the music jobs use. The buffer is passed
        // by value, so scaling touches only this copy.
        if (peak > 0.0f) buffer.Normalize(peak);
        const std::vector<std::uint8_t> bytes = EncodeOggVorbis(buffer.Samples(), RATE);
        // An empty result means a refused encoding; an empty marker file then takes the place of
        // the .ogg.
        if (bytes.empty()) out.Bytes(path + ".ogg.failed", {});
        else out.Bytes(path + ".ogg", bytes);
    };
    // The jobs capture the helper by copy, so they do not depend on this function's locals.
    jobs.Add([write](Output& out) { write(out, "BGM/001", StageMusic(), 0.0f); });
    jobs.Add([write](Output& out) { write(out, "BGM/002", TitleMusic(), 0.0f); });
    jobs.Add([write](Output& out) { write(out, "BGM/003", BonusMusic(), 0.0f); });
    jobs.Add([write](Output& out) {
        for (int id = 1; id <= EFFECT_COUNT; ++id) {
            char name[16];
            std::snprintf(name, sizeof name, "SE/%03d", id);
            // The attack loop is held to a lower peak than the other effects.
            write(out, name, SoundEffect(id), id == 4 ? 0.6f : 0.8f);
        }
    });
}

}  // namespace assetgen
