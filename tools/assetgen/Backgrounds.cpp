/*
 * Turns a stage id into one painted picture and hands it on as a job's output. PaintBackground
 * derives a seed, a theme painter and a hue turn from the id; the painter colours a base through
 * Render, and some then lay shapes over it from back to front. Finish has to run last, because it
 * brightens, turns and vignettes the colours it finds on the canvas. The painters keep no state
 * between calls and seed their noise and Rng from the Mood.
 */
#include "tools/assetgen/Backgrounds.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "tools/assetgen/Noise.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/Rng.h"
#include "tools/assetgen/StageTable.h"

namespace assetgen {

namespace {

constexpr float W = BACKGROUND_WIDTH, H = BACKGROUND_HEIGHT;

// What sets two pictures of one theme apart: ids 1 and 2 both give Parlour, with seeds 7919 and
// 15838 and no hue turn.
struct Mood {
    // Painters add small constants to it so that layers get different noise; two layers using the
    // same sum could show matching patterns.
    std::uint32_t seed;
    float hueTurn;  // 0 own colours; later laps turn them
};

// Turns a colour's hue (a rotation about the grey axis), for the later laps' variations.
Color TurnHue(Color c, float turn) {
    if (turn == 0.0f) return c;
    // turn counts whole revolutions: 1/3 takes pure red to pure green, and the second lap's 0.17
    // is about 61 degrees.
    const float a = turn * 6.2831853f, cosA = std::cos(a), sinA = std::sin(a);
    const glm::vec3 k(0.57735f);
    const glm::vec3 v(c);
    const glm::vec3 r = v * cosA + glm::cross(k, v) * sinA + k * glm::dot(k, v) * (1.0f - cosA);
    return Color(glm::clamp(r, 0.0f, 1.0f), c.a);
}

using Field = std::function<Color(glm::vec2)>;

Canvas Render(const Field& field) {
    Canvas c(BACKGROUND_WIDTH, BACKGROUND_HEIGHT);
    c.FillAll(Paint(field), Frame::Pixels());
    return c;
}

Canvas Parlour(const Mood& m) {
    Canvas c = Render([&](glm::vec2 p) {
        const float plank = 96.0f;
        const int index = static_cast<int>(std::floor(p.x / plank));
        // Slides each plank by its own amount, so the end joints of neighbours don't line up. With
        // an offset of 100 the joints fall at y = 320, 740 and 1160.
        const float offset = Hash(index, 0, m.seed) * 400.0f;
        const int piece = static_cast<int>(std::floor((p.y + offset) / 420.0f));
        const float tone = Hash(index, piece, m.seed + 1u);
        // The noise is stretched far longer along y than x, which reads as grain; index in the
        // seed stops it running on across planks.
        const float grain = Fbm(glm::vec2(p.x / 14.0f, (p.y + offset) / 160.0f), 4, m.seed + static_cast<std::uint32_t>(index));
        Color wood = Mix(Hex(0x3A2230), Hex(0x6A3F45), 0.35f + 0.4f * tone + 0.35f * (grain - 0.5f));
        const float seamX = std::abs(std::fmod(p.x, plank) - 0.0f);
        const float seamY = std::abs(std::fmod(p.y + offset, 420.0f));
        if (seamX < 3.0f || seamY < 3.0f) wood = Shade(wood, 0.45f);
        return wood;
    });
    // A round rug in the middle, with a ring of dots.
    const glm::vec2 centre(W * 0.5f, H * 0.52f);
    c.Fill(Ellipse(centre, {300.0f, 420.0f}), Paint([&](glm::vec2 p) {
               const float n = Fbm(p / 6.0f, 3, m.seed + 9u);
               return Mix(Hex(0x4A1838), Hex(0x6E2450), n * 0.6f);
           }),
           Frame::Pixels());
    c.Fill(Outline(Ellipse(centre, {262.0f, 380.0f}), 8.0f), Hex(0xB88A3A, 0.8f), Frame::Pixels());
    c.Fill(Outline(Ellipse(centre, {290.0f, 410.0f}), 4.0f), Hex(0xB88A3A, 0.6f), Frame::Pixels());
    for (int i = 0; i < 36; ++i) {
        const float a = static_cast<float>(i) / 36.0f * 6.2831853f;
        c.Fill(Circle(centre + glm::vec2(std::cos(a) * 225.0f, std::sin(a) * 330.0f), 7.0f), Hex(0xD8A84A, 0.7f), Frame::Pixels());
    }
    c.Fill(Star(centre, 8, 120.0f, 50.0f), Hex(0x8A3060, 0.8f), Frame::Pixels());
    c.Fill(Outline(Star(centre, 8, 120.0f, 50.0f), 3.0f), Hex(0xD8A84A, 0.7f), Frame::Pixels());
    return c;
}

Canvas Garden(const Mood& m) {
    Canvas c = Render([&](glm::vec2 p) {
        const float n = Fbm(p / 90.0f, 5, m.seed);
        const float blades = ValueNoise(glm::vec2(p.x / 3.0f, p.y / 11.0f), m.seed + 3u);
        Color grass = Mix(Hex(0x12302A), Hex(0x2E5E40), n);
        grass = Mix(grass, Hex(0x3E7A4A), blades * 0.25f);
        // A winding path of stones.
        const float pathX = W * 0.5f + std::sin(p.y / 210.0f) * 170.0f;
        const Cell cell = Cellular(p / 58.0f, m.seed + 5u);
        // The path's centre swings between x = 190 and 530, so with 95 px to each side it stays
        // clear of both borders. f1 is in cells of 58 px: below 0.36 is stone, above 0.3 its
        // darker rim, and grass fills the gaps.
        if (std::abs(p.x - pathX) < 95.0f && cell.f1 < 0.36f)
            return Mix(Hex(0x4A5060), Hex(0x6C7488), cell.id * 0.6f) * (cell.f1 > 0.3f ? 0.7f : 1.0f);
        return grass;
    });
    // Lights and flowers share this one sequence, so a draw added, dropped or moved rearranges
    // what comes after it.
    Rng rng(m.seed);
    for (int i = 0; i < 40; ++i) {
        const glm::vec2 at(rng.Range(20.0f, W - 20.0f), rng.Range(20.0f, H - 20.0f));
        c.Fill(Circle(at, rng.Range(5.0f, 12.0f)), Hex(0xE8FF9A, 0.18f), Frame::Pixels(), Blend::Add, 10.0f);
        c.Fill(Circle(at, 2.5f), Hex(0xF4FFC8, 0.9f), Frame::Pixels(), Blend::Add);
    }
    // Small flowers.
    for (int i = 0; i < 60; ++i) {
        const glm::vec2 at(rng.Range(10.0f, W - 10.0f), rng.Range(10.0f, H - 10.0f));
        const Color petal = i % 3 == 0 ? Hex(0x9F7AD8) : (i % 3 == 1 ? Hex(0xD87AA8) : Hex(0xD8D87A));
        c.Fill(Star(at, 5, 9.0f, 4.5f, rng.Range(0.0f, 1.2f)), WithAlpha(petal, 0.75f), Frame::Pixels());
        c.Fill(Circle(at, 2.5f), Hex(0xFFE27A, 0.8f), Frame::Pixels());
    }
    return c;
}

Canvas Graveyard(const Mood& m) {
    Canvas c = Render([&](glm::vec2 p) {
        const float n = Fbm(p / 70.0f, 5, m.seed);
        const float moss = Fbm(p / 30.0f, 3, m.seed + 4u);
        return Mix(Mix(Hex(0x1E1A24), Hex(0x3A3244), n), Hex(0x2A4034), Smoothstep(0.55f, 0.75f, moss) * 0.7f);
    });
    Rng rng(m.seed + 1u);
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 3; ++col) {
            // The jitter leaves neighbours in a row at least 180 px apart, more than the 104 px
            // width of a stone's round top.
            const glm::vec2 at(130.0f + static_cast<float>(col) * 230.0f + rng.Range(-25.0f, 25.0f), 150.0f + static_cast<float>(row) * 250.0f + rng.Range(-25.0f, 25.0f));
            const float tilt = rng.Range(-0.12f, 0.12f);
            // The parts are joined before turning. Stone and cross turn about the same point by
            // the same tilt, so the cross stays square to its stone.
            const Shape stone = Rotate(Union(RoundedBox(at + glm::vec2(0.0f, 20.0f), {52.0f, 60.0f}, 6.0f), Circle(at - glm::vec2(0.0f, 30.0f), 52.0f)), tilt, at);
            // The shadow is the stone's own shape moved down and right; it must be filled first to
            // lie underneath.
            c.Fill(Translate(stone, {10.0f, 14.0f}), Hex(0x000000, 0.45f), Frame::Pixels(), Blend::Over, 10.0f);
            c.Fill(stone, Paint([&](glm::vec2 p) { return Mix(Hex(0x5A5A72), Hex(0x3A3A50), Fbm(p / 12.0f, 3, m.seed + 8u)); }), Frame::Pixels());
            c.Fill(Outline(stone, 2.5f), Hex(0x24243A), Frame::Pixels());
            const Shape cross = Rotate(Union(RoundedBox(at, {7.0f, 34.0f}, 2.0f), RoundedBox(at - glm::vec2(0.0f, 12.0f), {24.0f, 7.0f}, 2.0f)), tilt, at);
            c.Fill(cross, Hex(0x2A2A40, 0.9f), Frame::Pixels());
        }
    }
    // Drifting fog.
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            const float fog = Smoothstep(0.5f, 0.8f, Fbm(glm::vec2(x / 160.0f, y / 90.0f), 4, m.seed + 20u));
            c.Put(x, y, Hex(0x8A9AB8), fog * 0.22f, Blend::Over);
        }
    return c;
}

void Stars(Canvas& c, std::uint32_t seed, int count, float maxRadius) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const glm::vec2 at(rng.Range(0.0f, W), rng.Range(0.0f, H));
        const float r = rng.Range(0.8f, maxRadius);
        const Color tint = Mix(Hex(0xFFF1C8), Hex(0xBFD0FF), rng.Unit());
        c.Fill(Circle(at, r), WithAlpha(tint, rng.Range(0.5f, 1.0f)), Frame::Pixels());
        if (r > maxRadius * 0.75f) {
            // A star of radius 2 gets a disc of 10 with a feather of 8: full strength out to 6 px,
            // gone at 14.
            c.Fill(Circle(at, r * 5.0f), WithAlpha(tint, 0.12f), Frame::Pixels(), Blend::Add, r * 4.0f);
            c.Fill(Star(at, 4, r * 4.0f, r * 0.5f), WithAlpha(tint, 0.6f), Frame::Pixels(), Blend::Add);
        }
    }
}

Canvas NightSky(const Mood& m) {
    Canvas c = Render([&](glm::vec2 p) {
        const Color top = Hex(0x0E1440), bottom = Hex(0x2A1850);
        const float wisp = Smoothstep(0.45f, 0.85f, Fbm(glm::vec2(p.x / 260.0f, p.y / 90.0f), 5, m.seed));
        return Mix(Mix(top, bottom, p.y / H), Hex(0x4A4A8A), wisp * 0.45f);
    });
    Stars(c, m.seed + 2u, 260, 2.6f);
    const glm::vec2 moon(W * 0.74f, H * 0.16f);
    c.Fill(Circle(moon, 190.0f), Hex(0xFFF1C8, 0.12f), Frame::Pixels(), Blend::Add, 140.0f);
    // The second disc, moved right and up, bites into the first and leaves a crescent lit at the
    // lower left. Stars already drawn still show in the bite.
    c.Fill(Subtract(Circle(moon, 78.0f), Circle(moon + glm::vec2(34.0f, -22.0f), 70.0f)), Hex(0xFFF1C8, 0.9f), Frame::Pixels());
    return c;
}

Canvas Theatre(const Mood& m) {
    Canvas c = Render([&](glm::vec2 p) {
        const float tile = 120.0f;
        const glm::vec2 q = p - glm::vec2(W * 0.5f, H * 0.5f);
        // Needs floor, not a bare cast: a cast takes both -0.5 and 0.5 to 0, making the tiles at
        // the centre twice as wide.
        const int ix = static_cast<int>(std::floor(q.x / tile)), iy = static_cast<int>(std::floor(q.y / tile));
        // The sum can be negative and % keeps the sign, so -1 % 2 is -1. Adding 2 and reducing
        // again gives 1, and the checks alternate across the centre.
        const bool dark = ((ix + iy) % 2 + 2) % 2 == 0;
        Color col = dark ? Hex(0x22143A) : Hex(0x4A2A62);
        const float gloss = Fbm(p / 200.0f, 3, m.seed);
        col = Mix(col, Hex(0x8A5AB0), gloss * 0.15f);
        // Curtains at the sides.
        const float side = std::min(p.x, W - p.x);
        if (side < 70.0f) {
            const float fold = 0.5f + 0.5f * std::cos(p.x / 11.0f);
            col = Mix(Hex(0x5A0E22), Hex(0xA8203E), fold * (0.6f + 0.4f * Fbm(p / 40.0f, 2, m.seed + 3u)));
        }
        return col;
    });
    const glm::vec2 centre(W * 0.5f, H * 0.5f);
    c.Fill(Ring(centre, 260.0f, 5.0f), Hex(0xFFC21A, 0.45f), Frame::Pixels());
    c.Fill(Star(centre, 5, 90.0f, 38.0f), Hex(0xFFC21A, 0.25f), Frame::Pixels());
    c.Fill(Outline(Star(centre, 5, 90.0f, 38.0f), 3.0f), Hex(0xFFC21A, 0.55f), Frame::Pixels());
    // Footlights along the bottom edge.
    for (int i = 0; i < 8; ++i) {
        const glm::vec2 at(90.0f + static_cast<float>(i) * 77.0f, H - 40.0f);
        c.Fill(Circle(at, 40.0f), Hex(0xFFE6A0, 0.18f), Frame::Pixels(), Blend::Add, 30.0f);
        c.Fill(Circle(at, 9.0f), Hex(0xFFE6A0, 0.8f), Frame::Pixels());
    }
    return c;
}

Canvas Library(const Mood& m) {
    return Render([&](glm::vec2 p) {
        const glm::vec2 q = p - glm::vec2(W * 0.5f, H * 0.5f);
        // A diamond lattice carpet with a medallion in the middle.
        const float s = 70.0f;
        const glm::vec2 d(q.x + q.y, q.x - q.y);
        // f is the distance to the nearest line in each diagonal direction, in cells of 140. At q
        // = (70, 0), d is (70, 70) and f is (0, 0): two lines cross there, and a knot is drawn.
        const glm::vec2 f = glm::abs(glm::fract(d / (2.0f * s)) - 0.5f);
        const float line = std::min(f.x, f.y) * 2.0f * s;
        const float weave = ValueNoise(p / 2.5f, m.seed) * 0.15f;
        Color col = Mix(Hex(0x3A1020), Hex(0x5A1A30), weave + Fbm(p / 120.0f, 3, m.seed + 1u) * 0.5f);
        if (line < 4.0f) col = Mix(col, Hex(0xA8823A), 0.7f);
        const float knot = glm::length(glm::fract(d / (2.0f * s)) - 0.5f);
        if (knot < 0.09f) col = Mix(col, Hex(0xC8A04A), 0.6f);
        const float r = glm::length(q / glm::vec2(1.0f, 1.3f));
        if (r < 230.0f) col = Mix(col, Hex(0x24103A), 0.55f);
        if (std::abs(r - 230.0f) < 5.0f || std::abs(r - 200.0f) < 2.5f) col = Hex(0xB8923A);
        // Eight petals: the tips reach r = 150, the notches fall back to 90, and the hub within 40
        // is left out.
        const float petals = std::cos(std::atan2(q.y, q.x) * 8.0f) * 30.0f + 120.0f;
        if (r < petals && r > 40.0f) col = Mix(col, Hex(0x6A2A5A), 0.6f);
        return Shade(col, 1.0f - 0.25f * Smoothstep(0.0f, 1.0f, std::abs(q.x) / W * 2.0f));
    });
}

Canvas IceCave(const Mood& m) {
    return Render([&](glm::vec2 p) {
        const Cell cell = Cellular(p / 95.0f, m.seed);
        // Points from the cell's point to the pixel. It can be zero, so the facet line adds a tiny
        // offset before normalizing, which would otherwise give NaN.
        const glm::vec2 toPoint = p / 95.0f - cell.point;
        // Facets: each crystal lit from the upper left.
        const float facet = 0.5f + 0.5f * glm::dot(glm::normalize(toPoint + 1e-4f), glm::normalize(glm::vec2(-0.6f, -0.8f)));
        Color col = Mix(Hex(0x0E2A48), Hex(0x2E6A98), 0.3f + 0.5f * cell.id * facet);
        // On a border the two nearest points are equally far, so this is 0 there and grows inward.
        // At 0.025 the pale line is mixed in at 0.375.
        const float edge = cell.f2 - cell.f1;
        if (edge < 0.05f) col = Mix(col, Hex(0x9FE8FF), (1.0f - edge / 0.05f) * 0.75f);
        const float frost = Fbm(p / 40.0f, 4, m.seed + 2u);
        return Mix(col, Hex(0xBFEFFF), Smoothstep(0.62f, 0.85f, frost) * 0.35f);
    });
}

Canvas ToyRoom(const Mood& m) {
    Canvas c = Render([&](glm::vec2 p) {
        // Hexagonal tiles in three dark pastels.
        const float s = 64.0f;
        const glm::vec2 q(p.x / (s * 1.732f), p.y / s);
        // Two grids of 110.8 by 64 px cells, one shifted by half a cell both ways. a and b are the
        // offsets from each grid's cell centre, and the pixel joins the nearer one.
        const glm::vec2 a = glm::fract(q) - 0.5f, b = glm::fract(q - glm::vec2(0.5f, 0.5f)) - 0.5f;
        const bool useA = glm::dot(a, a) < glm::dot(b, b);
        const glm::vec2 cellCentre = useA ? glm::floor(q) : glm::floor(q - glm::vec2(0.5f)) + 0.5f;
        const glm::vec2 local = useA ? a : b;
        // Labels are whole numbers in one grid and halves in the other. Doubling makes them even
        // and odd integers, so the grids never share a hash input: 2 becomes 4, 1.5 becomes 3.
        const float pick = Hash(static_cast<int>(cellCentre.x * 2.0f), static_cast<int>(cellCentre.y * 2.0f), m.seed);
        const Color tiles[3] = {Hex(0x2A2050), Hex(0x203A50), Hex(0x402040)};
        // The % 3 keeps the index inside the table should pick be exactly 1.
        Color col = tiles[static_cast<int>(pick * 3.0f) % 3];
        if (glm::length(local * glm::vec2(1.732f, 1.0f)) > 0.5f) col = Shade(col, 0.75f);
        return col;
    });
    Rng rng(m.seed + 4u);
    for (int i = 0; i < 26; ++i) {
        const glm::vec2 at(rng.Range(40.0f, W - 40.0f), rng.Range(40.0f, H - 40.0f));
        const float r = rng.Range(14.0f, 28.0f);
        const Color col = i % 2 ? Hex(0xFFC21A, 0.45f) : Hex(0x9FD8FF, 0.4f);
        if (i % 3 == 0) c.Fill(Subtract(Circle(at, r), Circle(at + glm::vec2(r * 0.45f, -r * 0.3f), r * 0.85f)), col, Frame::Pixels());
        else c.Fill(Star(at, 5, r, r * 0.45f, rng.Range(0.0f, 1.0f)), col, Frame::Pixels());
    }
    return c;
}

Canvas Lava(const Mood& m) {
    return Render([&](glm::vec2 p) {
        const Cell cell = Cellular(p / 110.0f, m.seed);
        const float rock = Fbm(p / 25.0f, 4, m.seed + 1u);
        Color col = Mix(Hex(0x1A1016), Hex(0x3A2228), rock * 0.8f + cell.id * 0.2f);
        const float edge = cell.f2 - cell.f1;
        const float heat = Fbm(p / 300.0f, 3, m.seed + 2u);
        // The exponential is 1 on a crack, 0.27 at edge 0.05 and 0.07 at 0.1. Broad heat noise
        // makes some regions hotter and can push the result past 1, hence the clamp below.
        const float glow = std::exp(-edge * 26.0f) * (0.5f + heat);
        col = Mix(col, Hex(0xFF5A1A), std::clamp(glow, 0.0f, 1.0f) * 0.85f);
        if (edge < 0.02f) col = Mix(col, Hex(0xFFD24A), 0.8f);
        return col;
    });
}

Canvas Cosmos(const Mood& m) {
    Canvas c = Render([&](glm::vec2 p) {
        const float n1 = Fbm(p / 230.0f, 5, m.seed), n2 = Fbm(p / 150.0f + 7.0f, 5, m.seed + 1u);
        Color col = Mix(Hex(0x0A0820), Hex(0x2A1048), Smoothstep(0.35f, 0.8f, n1));
        col = Mix(col, Hex(0x103A5A), Smoothstep(0.5f, 0.85f, n2) * 0.6f);
        // The product needs both noises high: 0.7 and 0.7 give 0.88, nearly full, while 0.9 and
        // 0.35 give 0.57, below the start at 0.62.
        return Mix(col, Hex(0x8A2A7A), Smoothstep(0.62f, 0.9f, n1 * n2 * 1.8f) * 0.5f);
    });
    Stars(c, m.seed + 3u, 320, 2.4f);
    const glm::vec2 planet(W * 0.25f, H * 0.78f);
    // The order makes the depth: the whole ring first, the planet over it, then the ring's lower
    // part again in front. The rim line comes last, with the planet's disc cut out.
    c.Fill(Ellipse(planet, {150.0f, 34.0f}), Hex(0xC8A0FF, 0.35f), Frame::Pixels());
    c.Fill(Circle(planet, 72.0f), Paint([&](glm::vec2 p) { return Mix(Hex(0x9A6AD8), Hex(0x2A1A58), std::clamp(glm::length(p - planet + glm::vec2(30.0f, 30.0f)) / 130.0f, 0.0f, 1.0f)); }), Frame::Pixels());
    c.Fill(Intersect(Ellipse(planet, {150.0f, 34.0f}), RoundedBox(planet + glm::vec2(0.0f, 40.0f), {160.0f, 40.0f}, 0.0f)), Hex(0xD8B8FF, 0.6f), Frame::Pixels());
    c.Fill(Subtract(Outline(Ellipse(planet, {150.0f, 34.0f}), 3.0f), Circle(planet, 74.0f)), Hex(0xE8D8FF, 0.8f), Frame::Pixels());
    return c;
}

// Floors at their full colours: the stage's darkness is the light's doing (the ambient light and
// the spot), not the picture's. Dark paints are lifted by luminance, keeping their hue, and the
// edges fall off a little to frame the stage.
void Finish(Canvas& c, float hueTurn) {
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            const glm::vec2 q((x + 0.5f) / W - 0.5f, (y + 0.5f) / H - 0.5f);
            // y weighs less, so the sides darken more than the top and bottom. In the corners r is
            // 1.25, past 1.1, which gives the full drop to 0.8.
            const float r = glm::length(q * glm::vec2(1.0f, 0.75f)) * 2.0f;
            const float vignette = 1.0f - 0.2f * Smoothstep(0.5f, 1.1f, r);
            const glm::vec3 col(TurnHue(c.Straight(x, y), hueTurn));
            const float luminance = glm::dot(col, glm::vec3(0.2126f, 0.7152f, 0.0722f));
            // Dark tones gain most: 0.1 becomes 0.22, a gain of 2.2, while 0.5 becomes 0.81, a
            // gain of 1.6.
            const float lifted = 1.0f - std::pow(1.0f - std::clamp(luminance, 0.0f, 1.0f), 2.4f);
            // One gain for all three channels keeps their proportions until the cap at 1 below.
            // Near black the division would blow up, so those pixels get no gain.
            const float gain = luminance > 1e-4f ? lifted / luminance : 1.0f;
            c.At(x, y) = glm::vec4(glm::min(col * gain * vignette, glm::vec3(1.0f)), 1.0f);
        }
    }
}

}  // namespace

// Ids start at 1; a negative index would read outside the table. Id 23 gives index 11, so lap 1
// and theme 1: Garden with its hue turned by 0.17.
Canvas PaintBackground(int id) {
    using Painter = Canvas (*)(const Mood&);
    // The order decides which ids get which theme, so moving an entry repaints existing stages.
    // With fewer entries than the constant, the rest would be null pointers.
    static const Painter themes[BACKGROUND_THEME_COUNT] = {Parlour, Garden, Graveyard, NightSky, Theatre, Library, IceCave, ToyRoom, Lava, Cosmos};
    const int index = (id - 1) / 2;
    const int lap = index / BACKGROUND_THEME_COUNT;
    const Mood mood{static_cast<std::uint32_t>(id) * 7919u, static_cast<float>(lap) * 0.17f};
    Canvas c = themes[index % BACKGROUND_THEME_COUNT](mood);
    Finish(c, mood.hueTurn);
    return c;
}

void AddBackgrounds(Jobs& jobs, const std::filesystem::path& stageTable) {
    for (int id : BackgroundIds(stageTable)) {
        // id is copied into the job, so it stays valid if the job runs after the loop has moved
        // on.
        jobs.Add([id](Output& out) {
            // Holds any 32-bit id: 17 characters of path, at most 11 for the number and the
            // closing zero make 29. Id 7 gives Textures/Bg/Stage007.
            char name[32];
            std::snprintf(name, sizeof name, "Textures/Bg/Stage%03d", id);
            out.Image(name, PaintBackground(id), "Backgrounds");
        });
    }
}

}  // namespace assetgen
