/*
 * Draws the light textures as layered shapes in unit space, with later fills covering earlier
 * ones, and hands each finished canvas to an Output. AddLightPictures only queues the work: one
 * job paints the hit marks, and the others each paint a short run of numbered dress patterns. For
 * a pattern, the dress number seeds a local random generator, which first picks the tints and then
 * drives one motif function on a canvas already filled with the bright field colour. The painters
 * share no changing state, only constant tables, so the jobs may run side by side in any order.
 */
#include "tools/assetgen/Lights.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "tools/assetgen/Noise.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/Rng.h"

namespace assetgen {

namespace {

constexpr float TAU = 6.2831853f;

// ---- hit lights ------------------------------------------------------------------------------

// The mark on the ghosts' plane under the light: a bright rim, a soft inner wash, and tick marks
// that tell the states apart (wide: long gold dashes; bonus: rainbow; the laser has a mark of its own).
Canvas HitLight(Color rim, Color wash, int ticks, float tickLength, bool rainbow) {
    Canvas c(HIT_LIGHT_SIZE, HIT_LIGHT_SIZE);
    const Frame f = Frame::Centered(HIT_LIGHT_SIZE);
    // The cubed distance keeps the middle faint and gathers the wash near the rim: alpha is 0.05
    // at the centre, about 0.09 halfway out and 0.35 at the edge.
    c.Fill(Circle({0.0f, 0.0f}, 0.9f), Paint([=](glm::vec2 p) {
               const float t = glm::length(p) / 0.9f;
               return WithAlpha(wash, 0.05f + 0.3f * t * t * t);
           }),
           f);
    const auto rimPaint = Paint([=](glm::vec2 p) {
        if (!rainbow) return rim;
        // Maps the angle from -pi..pi to 0..1, then to six colour steps. Pointing right gives a =
        // 0.5 and h = 3, the green entry.
        const float a = std::atan2(p.y, p.x) / TAU + 0.5f;
        const float h = a * 6.0f;
        // The first colour is repeated at the end so that table[i + 1] stays in range for i = 5
        // and the rainbow closes without a seam on the left.
        const Color table[7] = {Hex(0xFF3030), Hex(0xFF9A20), Hex(0xFFF040), Hex(0x40FF60), Hex(0x40E8FF), Hex(0xFF40FF), Hex(0xFF3030)};
        // At exactly h = 6 the remainder wraps to entry 0, and the fraction below is 0, so the
        // result is still red.
        const int i = static_cast<int>(h) % 6;
        return Mix(table[i], table[i + 1], h - std::floor(h));
    });
    // The wide faint ring goes down first so that the crisp one stays sharp on top. It takes the
    // plain rim colour even when the rainbow is on.
    c.Fill(Ring({0.0f, 0.0f}, 0.9f, 0.05f), WithAlpha(rim, 0.35f), f, Blend::Over, 10.0f);
    c.Fill(Ring({0.0f, 0.0f}, 0.9f, 0.022f), rimPaint, f);
    for (int i = 0; i < ticks; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(ticks) * TAU;
        const glm::vec2 d(std::cos(a), std::sin(a));
        // tickLength counts inwards from the rim at 0.9, but the outer end stays at 0.84: a length
        // of 0.1 runs from 0.8 to 0.84, while 0.06 brings both ends together.
        c.Fill(Capsule(d * (0.9f - tickLength), d * 0.84f, 0.018f), rimPaint, f);
    }
    return c;
}

// The laser's mark: a gun sight burning on the floor, not a tinted pool. A white-hot rim in a
// pink halo, four beams crossing the circle with a hot line down each, and a red glow over the
// whole disc that reddens a lit floor of any colour; the ghost at the centre stays in the clear.
// Both items: the same with the wide light's gold ring inside.
Canvas LaserMark(bool wide) {
    using namespace palette;
    Canvas c(HIT_LIGHT_SIZE, HIT_LIGHT_SIZE);
    const Frame f = Frame::Centered(HIT_LIGHT_SIZE);
    const Color hot = Hex(0xFFE8F0), red = Hex(0xFF1040);
    // Alpha climbs from 0.2 at the centre to 0.8 at the edge, and is still only 0.35 halfway out.
    c.Fill(Circle({0.0f, 0.0f}, 0.96f), Paint([=](glm::vec2 p) {
               const float t = glm::length(p) / 0.96f;
               return WithAlpha(red, 0.2f + 0.6f * t * t);
           }),
           f);
    c.Fill(Ring({0.0f, 0.0f}, 0.88f, 0.1f), LASER, f, Blend::Over, 14.0f);
    c.Fill(Ring({0.0f, 0.0f}, 0.88f, 0.045f), hot, f);
    c.Fill(Ring({0.0f, 0.0f}, wide ? 0.7f : 0.62f, 0.02f), wide ? WIDE : WithAlpha(hot, 0.9f), f);
    for (int i = 0; i < 4; ++i) {
        // The extra eighth of a turn puts the beams on the diagonals and leaves the axes free for
        // the short ticks below.
        const float a = static_cast<float>(i) * TAU / 4.0f + TAU / 8.0f;
        const glm::vec2 d(std::cos(a), std::sin(a));
        // Beams start at 0.3 to keep the middle open and run out across the rim. The hot line is
        // drawn after the pink one and is slightly shorter, so it keeps a pink border at both
        // ends.
        c.Fill(Capsule(d * 0.3f, d * 0.99f, 0.11f), LASER, f, Blend::Over, 10.0f);
        c.Fill(Capsule(d * 0.32f, d * 0.97f, 0.04f), hot, f);
    }
    for (int i = 0; i < 4; ++i) {
        const float a = static_cast<float>(i) * TAU / 4.0f;
        const glm::vec2 d(std::cos(a), std::sin(a));
        // The span 0.72 to 0.8 lies between the inner ring, at 0.7 or 0.62, and the white rim at
        // 0.88, so the same ticks fit both versions.
        c.Fill(Capsule(d * 0.72f, d * 0.8f, 0.03f), hot, f);
    }
    return c;
}

void WriteHitLights(Output& out) {
    using namespace palette;
    out.Image("Textures/Hit/HitLight", HitLight(LIGHT, LIGHT, 12, 0.06f, false), "Hit lights");
    out.Image("Textures/Hit/HitLightWide", HitLight(WIDE, Hex(0xFFE08A), 24, 0.1f, false), "Hit lights");
    out.Image("Textures/Hit/HitLightLaser", LaserMark(false), "Hit lights");
    // With the rainbow on, the white rim colour reaches only the soft halo; the ring and ticks
    // take their colours from the table.
    out.Image("Textures/Hit/HitLightBonus", HitLight(WHITE, Hex(0xFFD0F0), 18, 0.08f, true), "Hit lights");
    out.Image("Textures/Hit/HitLightLaserWide", LaserMark(true), "Hit lights");
}

// ---- dress patterns --------------------------------------------------------------------------
// A pattern is multiplied into the light's round footprint: bright everywhere (the light must
// still light the ghosts) with a motif in a softer tint, filling the whole square.

struct Tints {
    Color field;   // the bright ground
    Color motif;   // the motif's colour
};

// The variant selects one of three neighbouring pairs of tints and pick, expected in 0 up to but
// not including 1, selects within the pair. Variant 4 with pick 0.7 gives (8 + 1) % 6 = 3, the
// green set. The variant must not be negative, or the index would be too.
Tints TintsFor(int variant, float pick) {
    static const Tints sets[] = {
        {Hex(0xFFF6E0), Hex(0xFFB84A)}, {Hex(0xFFF0F6), Hex(0xFF6FA8)}, {Hex(0xEEF6FF), Hex(0x6FA8FF)},
        {Hex(0xF2FFEE), Hex(0x5FCA7A)}, {Hex(0xF6EEFF), Hex(0xA87AFF)}, {Hex(0xFFFBE8), Hex(0xE8C040)},
    };
    const int n = static_cast<int>(sizeof sets / sizeof sets[0]);
    return sets[(variant * 2 + static_cast<int>(pick * 2.0f)) % n];
}

using Motif = void (*)(Canvas&, const Frame&, const Tints&, Rng&);

void Stars(Canvas& c, const Frame& f, const Tints& t, Rng& rng) {
    for (int i = 0; i < 22; ++i) {
        const glm::vec2 at(rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f));
        const float r = rng.Range(0.07f, 0.16f);
        c.Fill(Star(at, 5, r, r * 0.45f, rng.Range(0.0f, 1.2f)), WithAlpha(t.motif, 0.8f), f);
    }
}

void Hearts(Canvas& c, const Frame& f, const Tints& t, Rng& rng) {
    for (int y = -3; y <= 3; ++y)
        for (int x = -3; x <= 3; ++x) {
            // Odd rows shift by half a column. For negative odd rows y % 2 is -1, which still
            // counts as true, so the stagger holds above the centre as well.
            const glm::vec2 at(static_cast<float>(x) * 0.34f + (y % 2 ? 0.17f : 0.0f), static_cast<float>(y) * 0.32f);
            c.Fill(Rotate(Heart(at, 0.1f), rng.Range(-0.3f, 0.3f), at), WithAlpha(t.motif, 0.75f), f);
        }
}

void Flower(Canvas& c, const Frame& f, const Tints& t, Rng& rng) {
    const int petals = rng.Int(5, 9);
    c.Fill(Shape{[=](glm::vec2 p) {
                     const float a = std::atan2(p.y, p.x), r = glm::length(p);
                     // Halving the angle and folding the cosine gives one lobe per petal for odd
                     // and even counts alike; five petals peak every 72 degrees. The outline
                     // swings between radius 0.35 and 0.9, inside the bounds given below.
                     return r - (0.35f + 0.55f * std::abs(std::cos(a * static_cast<float>(petals) * 0.5f)));
                 },
                 {glm::vec2(-1.0f), glm::vec2(1.0f)}},
           WithAlpha(t.motif, 0.45f), f, Blend::Over, 3.0f);
    c.Fill(Circle({0.0f, 0.0f}, 0.2f), WithAlpha(t.motif, 0.8f), f);
    c.Fill(Circle({0.0f, 0.0f}, 0.09f), t.field, f);
}

void Sunburst(Canvas& c, const Frame& f, const Tints& t, Rng& rng) {
    const int rays = rng.Int(8, 16);
    c.FillAll(Paint([=](glm::vec2 p) {
                  // The angle is measured in rays, so a whole ray count is needed for both sides
                  // of the -pi/pi line to meet at the same phase.
                  const float a = std::atan2(p.y, p.x) / TAU * static_cast<float>(rays);
                  const float s = Smoothstep(0.35f, 0.65f, std::abs(a - std::floor(a) - 0.5f) * 2.0f);
                  return WithAlpha(t.motif, 0.5f * s);
              }),
              f);
    // Covers the point where the rays narrow to nothing.
    c.Fill(Circle({0.0f, 0.0f}, 0.16f), t.field, f);
}

void Rings(Canvas& c, const Frame& f, const Tints& t, Rng& rng) {
    const int count = rng.Int(4, 7);
    // Counting from 1 avoids a ring of radius zero; the last ring sits at 0.95.
    for (int i = 1; i <= count; ++i)
        c.Fill(Ring({0.0f, 0.0f}, static_cast<float>(i) / static_cast<float>(count) * 0.95f, 0.035f), WithAlpha(t.motif, 0.7f), f, Blend::Over, 2.0f);
}

void Diamonds(Canvas& c, const Frame& f, const Tints& t, Rng& rng) {
    const float s = rng.Range(0.22f, 0.34f);
    c.FillAll(Paint([=](glm::vec2 p) {
                  const glm::vec2 d((p.x + p.y) / s, (p.x - p.y) / s);
                  // Floor, unlike a plain cast, keeps the cells around zero the same size as the
                  // rest. Comparing with 0 also works for negative sums, whose odd remainders are
                  // -1.
                  const bool on = (static_cast<int>(std::floor(d.x)) + static_cast<int>(std::floor(d.y))) % 2 == 0;
                  return WithAlpha(t.motif, on ? 0.45f : 0.0f);
              }),
              f);
}

void Spiral(Canvas& c, const Frame& f, const Tints& t, Rng& rng) {
    const int arms = rng.Int(2, 5);
    c.FillAll(Paint([=](glm::vec2 p) {
                  // Adding the radius to the angle twists the arms by 6 radians between the centre
                  // and radius 1. The arm count must be whole for the cosine to join up across the
                  // -pi/pi line.
                  const float a = std::atan2(p.y, p.x) + glm::length(p) * 6.0f;
                  const float s = 0.5f + 0.5f * std::cos(a * static_cast<float>(arms));
                  return WithAlpha(t.motif, 0.55f * Smoothstep(0.4f, 0.7f, s));
              }),
              f);
}

void Snowflakes(Canvas& c, const Frame& f, const Tints& t, Rng& rng) {
    for (int i = 0; i < 9; ++i) {
        const glm::vec2 at(rng.Range(-0.85f, 0.85f), rng.Range(-0.85f, 0.85f));
        const float r = rng.Range(0.12f, 0.24f);
        for (int k = 0; k < 6; ++k) {
            const float a = static_cast<float>(k) * TAU / 6.0f;
            const glm::vec2 d(std::cos(a), std::sin(a));
            c.Fill(Capsule(at, at + d * r, 0.018f), WithAlpha(t.motif, 0.85f), f);
            // Two twigs branch off at 0.6 of each arm, leaning 0.7 radians to either side.
            const glm::vec2 mid = at + d * r * 0.6f;
            for (float side : {-1.0f, 1.0f}) {
                const float b = a + side * 0.7f;
                c.Fill(Capsule(mid, mid + glm::vec2(std::cos(b), std::sin(b)) * r * 0.3f, 0.014f), WithAlpha(t.motif, 0.85f), f);
            }
        }
    }
}

void MoonAndStars(Canvas& c, const Frame& f, const Tints& t, Rng& rng) {
    c.Fill(Subtract(Circle({-0.15f, -0.05f}, 0.45f), Circle({0.08f, -0.2f}, 0.4f)), WithAlpha(t.motif, 0.7f), f);
    for (int i = 0; i < 12; ++i) {
        const glm::vec2 at(rng.Range(-0.95f, 0.95f), rng.Range(-0.95f, 0.95f));
        // The moon's radius is 0.45 and a star reaches 0.09, so 0.55 keeps them apart. Rejected
        // stars are not replaced, so fewer than twelve may appear.
        if (glm::length(at - glm::vec2(-0.15f, -0.05f)) < 0.55f) continue;
        c.Fill(Star(at, 4, 0.09f, 0.025f), WithAlpha(t.motif, 0.8f), f);
    }
}

void StainedGlass(Canvas& c, const Frame& f, const Tints& t, Rng& rng) {
    // Drawn once before the fill, so that all pixels sample the same cell layout.
    const std::uint32_t seed = static_cast<std::uint32_t>(rng.Next());
    c.FillAll(Paint([=](glm::vec2 p) {
                  const Cell cell = Cellular(p * 3.2f, seed);
                  const Color glass = Mix(t.field, t.motif, 0.15f + 0.5f * cell.id);
                  // Where the two distances are nearly equal the point lies on a border between
                  // cells and gets the dark lead line; elsewhere it gets its pane's tint.
                  return (cell.f2 - cell.f1) < 0.06f ? WithAlpha(Shade(t.motif, 0.55f), 0.85f) : WithAlpha(glass, 0.8f);
              }),
              f);
}

void Dots(Canvas& c, const Frame& f, const Tints& t, Rng& rng) {
    const float step = rng.Range(0.2f, 0.3f);
    // The rounded row number decides the stagger: with a step of 0.25 the first row is -4 and
    // stays put, the next is -3 and moves by 0.125.
    for (float y = -1.0f; y <= 1.0f; y += step)
        for (float x = -1.0f; x <= 1.0f; x += step)
            c.Fill(Circle({x + (static_cast<int>(std::round(y / step)) % 2 ? step * 0.5f : 0.0f), y}, step * 0.28f), WithAlpha(t.motif, 0.7f), f);
}

void Petals(Canvas& c, const Frame& f, const Tints& t, Rng& rng) {
    for (int i = 0; i < 14; ++i) {
        const glm::vec2 at(rng.Range(-0.9f, 0.9f), rng.Range(-0.9f, 0.9f));
        const float r = rng.Range(0.1f, 0.17f), turn = rng.Range(0.0f, TAU);
        for (int k = 0; k < 5; ++k) {
            const float a = turn + static_cast<float>(k) * TAU / 5.0f;
            const glm::vec2 d(std::cos(a), std::sin(a));
            // Each petal is turned about its own centre by its direction angle, so its long axis
            // points outwards. It spans 0.05 to 1.05 of r, and the disc drawn last hides the inner
            // ends.
            c.Fill(Rotate(Ellipse(at + d * r * 0.55f, {r * 0.5f, r * 0.3f}), a, at + d * r * 0.55f), WithAlpha(t.motif, 0.6f), f);
        }
        c.Fill(Circle(at, r * 0.18f), WithAlpha(Shade(t.motif, 0.8f), 0.9f), f);
    }
}

// Event dresses: gold confetti on the first group, a ghost parade on the second.
void Confetti(Canvas& c, const Frame& f, const Tints&, Rng& rng) {
    const Color colours[4] = {palette::GOLD, palette::MENU_PINK, palette::MENU_PURPLE, palette::MENU_GREEN};
    for (int i = 0; i < 50; ++i) {
        const glm::vec2 at(rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f));
        c.Fill(Rotate(RoundedBox(at, {0.05f, 0.022f}, 0.01f), rng.Range(0.0f, TAU), at), WithAlpha(colours[i % 4], 0.8f), f);
    }
}

void GhostParade(Canvas& c, const Frame& f, const Tints& t, Rng& rng) {
    for (int i = 0; i < 7; ++i) {
        // The jitter is small against the spacing of about 0.9 radians: neighbours stay roughly
        // 0.4 apart or more, and a ghost is 0.24 wide.
        const float a = static_cast<float>(i) / 7.0f * TAU + rng.Range(-0.1f, 0.1f);
        const glm::vec2 at = glm::vec2(std::cos(a), std::sin(a)) * 0.58f;
        const Shape ghost = SmoothUnion(Circle(at - glm::vec2(0.0f, 0.04f), 0.12f), RoundedBox(at + glm::vec2(0.0f, 0.07f), {0.12f, 0.1f}, 0.03f), 0.03f);
        c.Fill(ghost, WithAlpha(t.motif, 0.7f), f);
        // Both eyes sit left of the middle on average, so the ghost looks left; the field colour
        // makes them read as holes.
        c.Fill(Circle(at + glm::vec2(-0.05f, -0.04f), 0.022f), t.field, f);
        c.Fill(Circle(at + glm::vec2(0.02f, -0.04f), 0.022f), t.field, f);
    }
    c.Fill(Star({0.0f, 0.0f}, 5, 0.22f, 0.1f), WithAlpha(palette::GOLD, 0.8f), f);
}

}  // namespace

// Expects dressNo to be 1 or more, since smaller numbers would give negative table indices.
Canvas PaintDressPattern(int dressNo) {
    static const Motif motifs[] = {Stars, Hearts, Flower, Sunburst, Rings, Diamonds, Spiral, Snowflakes, MoonAndStars, StainedGlass, Dots, Petals};
    constexpr int motifCount = static_cast<int>(sizeof motifs / sizeof motifs[0]);
    // Seeding from the number makes a pattern independent of which job paints it. The tint pick
    // takes the first draw, so adding or moving draws changes the pictures that follow.
    Rng rng = Rng::ForName("dress", static_cast<std::uint64_t>(dressNo));
    const int index = dressNo - 1;
    // Tint pairs repeat every three variants and motifs every twelve dresses, so index alone would
    // give a motif the same pair each round. Adding the round number shifts it: dresses 1, 13 and
    // 25 all draw stars, with variants 0, 13 and 26, which land on the first, second and third
    // pair.
    const Tints tints = TintsFor(index / motifCount + index, rng.Unit());
    Canvas c(PATTERN_SIZE, PATTERN_SIZE, tints.field);
    const Frame f = Frame::Centered(PATTERN_SIZE);
    // The higher limit must be tested first, because 57 and above also pass the test for 54.
    if (dressNo >= 57) GhostParade(c, f, tints, rng);
    else if (dressNo >= 54) Confetti(c, f, tints, rng);
    else motifs[index % motifCount](c, f, tints, rng);
    return c;  // opaque, on its bright field: the pattern tints the light, it cuts no holes in it
}

void AddLightPictures(Jobs& jobs) {
    jobs.Add(WriteHitLights);
    for (int first = DRESS_PATTERN_FIRST; first <= DRESS_PATTERN_LAST; first += 8) {
        // first is captured by value because the job runs after the loop has moved on. The second
        // condition in the inner loop cuts the final batch short at the last dress.
        jobs.Add([first](Output& out) {
            for (int no = first; no < first + 8 && no <= DRESS_PATTERN_LAST; ++no) {
                char name[32];
                // Pads to two digits, so dress 7 becomes Textures/Light/07.
                std::snprintf(name, sizeof name, "Textures/Light/%02d", no);
                out.Image(name, PaintDressPattern(no), "Dress patterns");
            }
        });
    }
}

}  // namespace assetgen
