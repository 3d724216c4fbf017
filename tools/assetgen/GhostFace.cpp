/*
 * Builds faces and marks by filling simple shapes onto a canvas one after another, so later fills
 * lie over earlier ones and the order of calls is part of the picture. Face positions start from
 * the anchors in BodyGeometry and scale with headRadius, which keeps a face in proportion when the
 * silhouette changes; the battery and the crown get a point and a size from the caller instead.
 * The canvas is the only state the calls share. PaintGhost draws the back marks before the body,
 * then the front marks, eyes, mouth and cheeks, and later the crown and battery.
 */
#include "tools/assetgen/GhostFace.h"

#include <cmath>

#include "tools/assetgen/Palette.h"

namespace assetgen {

namespace {

using namespace palette;

// Draws one eye around at, with r as its half width. back is false for the left eye and true for
// the right one, and flips the slant of squint and brows. Closed, Dizzy and Sleepy are ink strokes
// only and return early; the other styles share the open eye and may add a brow.
void Eye(Canvas& c, const Frame& f, glm::vec2 at, float r, Eyes style, bool back) {
    const float ry = r * 1.25f;
    switch (style) {
    case Eyes::Closed: {
        // "> <" squint, pointing at the centre of the face.
        const float d = back ? -1.0f : 1.0f;
        // With d = 1 both strokes end at (0.6r, 0) and open to the left, giving ">"; d = -1
        // mirrors them into "<".
        c.Fill(Capsule(at + glm::vec2(-d * r, -ry * 0.6f), at + glm::vec2(d * r * 0.6f, 0.0f), r * 0.22f), INK, f);
        c.Fill(Capsule(at + glm::vec2(-d * r, ry * 0.6f), at + glm::vec2(d * r * 0.6f, 0.0f), r * 0.22f), INK, f);
        return;
    }
    case Eyes::Dizzy:
        c.Fill(Capsule(at - glm::vec2(r, ry * 0.8f), at + glm::vec2(r, ry * 0.8f), r * 0.22f), INK, f);
        c.Fill(Capsule(at + glm::vec2(-r, ry * 0.8f), at + glm::vec2(r, -ry * 0.8f), r * 0.22f), INK, f);
        return;
    // The ring's centre lies at -0.35ry and the box spans -0.1ry to 0.9ry, so the intersection
    // keeps just the lower part of the ring, a curve that sags in the middle.
    case Eyes::Sleepy:
        // Content closed eyes: a downward arc with a lash at the outer end.
        c.Fill(Intersect(Ring(at + glm::vec2(0.0f, -ry * 0.35f), r * 0.85f, r * 0.2f), RoundedBox(at + glm::vec2(0.0f, ry * 0.4f), {r * 1.2f, ry * 0.5f}, 0.0f)), INK, f);
        return;
    default: break;
    }
    // Open eyes: a white with a dark pupil looking left, a spark of light in it.
    c.Fill(Ellipse(at, {r, ry}), WHITE, f);
    c.Fill(Outline(Ellipse(at, {r, ry}), r * 0.1f), INK, f);
    // Pupil and spark are both shifted left, the way the ghost faces. The spark comes last, or the
    // pupil would hide it.
    const glm::vec2 pupil = at + glm::vec2(-r * 0.32f, r * 0.12f);
    c.Fill(Ellipse(pupil, {r * 0.55f, ry * 0.62f}), INK, f);
    c.Fill(Circle(pupil + glm::vec2(-r * 0.18f, -ry * 0.25f), r * 0.2f), WHITE, f);
    if (style == Eyes::Angry || style == Eyes::Sharp) {
        // A brow that cuts the top of the eye, slanting down toward the face's middle.
        const float tilt = back ? -1.0f : 1.0f;
        // For Angry the left eye's brow runs from -1.15ry down to -0.55ry, and the right eye's
        // from -0.65ry up to -1.25ry. Sharp moves only the left end of each brow, 0.7ry lower.
        const glm::vec2 a = at + glm::vec2(-r * 1.3f, -ry * (style == Eyes::Sharp ? 0.2f : 0.9f) * 1.0f + tilt * ry * -0.25f);
        const glm::vec2 b = at + glm::vec2(r * 1.3f, -ry * 0.9f + tilt * ry * 0.35f);
        c.Fill(Capsule(a, b, r * 0.24f), INK, f);
    }
    if (style == Eyes::Worried) {
        const float tilt = back ? 1.0f : -1.0f;
        c.Fill(Capsule(at + glm::vec2(-r, -ry * 1.45f + tilt * r * 0.25f), at + glm::vec2(r, -ry * 1.45f - tilt * r * 0.25f), r * 0.14f), INK, f);
    }
}

}  // namespace

// The style is a parameter, not read from a look, so PaintGhost can pass Sleepy for followers and
// Closed behind a shield. Cyclops is drawn here and never reaches Eye; weakOpen matters to that
// style alone.
void DrawEyes(Canvas& c, const Frame& f, const BodyGeometry& g, Eyes eyes, bool weakOpen) {
    const float r = g.headRadius;
    if (eyes == Eyes::Cyclops) {
        const glm::vec2 at = g.head + glm::vec2(-0.08f, 0.0f) * r;
        if (!weakOpen) {
            // The weak eye sleeps until the light has stayed on the cloud long enough.
            c.Fill(Capsule(at + glm::vec2(-0.35f, 0.0f) * r, at + glm::vec2(0.35f, 0.0f) * r, 0.06f * r), INK, f);
            for (int i = -1; i <= 1; ++i)
                c.Fill(Capsule(at + glm::vec2(0.2f * static_cast<float>(i), 0.02f) * r, at + glm::vec2(0.26f * static_cast<float>(i), 0.14f) * r, 0.035f * r), INK, f);
            return;
        }
        // Stacked discs, large to small: the white covers all of the red rim but a band about
        // 0.05r wide. Iris, pupil and spark each sit further left, which turns the gaze that way.
        const float er = 0.42f * r;
        c.Fill(Circle(at, er * 1.12f), Hex(0xFF4A6A), f);  // an angry red rim marks the weak spot
        c.Fill(Circle(at, er), WHITE, f);
        c.Fill(Circle(at + glm::vec2(-0.12f, 0.03f) * r, er * 0.55f), Hex(0xE0332F), f);
        c.Fill(Circle(at + glm::vec2(-0.15f, 0.03f) * r, er * 0.3f), INK, f);
        c.Fill(Circle(at + glm::vec2(-0.22f, -0.06f) * r, er * 0.12f), WHITE, f);
        // Veins.
        for (int i = 0; i < 4; ++i) {
            const float a = 0.6f + static_cast<float>(i) * 1.4f;
            const glm::vec2 d(std::cos(a), std::sin(a));
            c.Fill(Capsule(at + d * er * 0.65f, at + d * er * 0.95f, 0.02f * r), WithAlpha(Hex(0xE0332F), 0.8f), f);
        }
        return;
    }
    // The eyes sit at -0.42r and 0.1r, around a middle of -0.16r and not the head's centre. With
    // the mouth at -0.18r this turns the face left.
    const float er = 0.17f * r;
    Eye(c, f, g.head + glm::vec2(-0.42f, -0.02f) * r, er, eyes, false);
    Eye(c, f, g.head + glm::vec2(0.1f, -0.02f) * r, er * 1.05f, eyes, true);
}

// open changes Jaws alone. The switch has no default, so a new Mouth value draws nothing until it
// gets a case.
void DrawMouth(Canvas& c, const Frame& f, const BodyGeometry& g, const GhostLook& look, bool open) {
    const float r = g.headRadius;
    const glm::vec2 at = g.head + glm::vec2(-0.18f, 0.36f) * r;
    switch (look.mouth) {
    case Mouth::None: return;
    case Mouth::Small: c.Fill(Ellipse(at, glm::vec2(0.08f, 0.06f) * r), INK, f); return;
    case Mouth::Oh: c.Fill(Ellipse(at, glm::vec2(0.1f, 0.13f) * r), INK, f); return;
    case Mouth::Smile:
        c.Fill(Intersect(Ring(at + glm::vec2(0.0f, -0.12f) * r, 0.14f * r, 0.03f * r), RoundedBox(at + glm::vec2(0.0f, 0.05f) * r, glm::vec2(0.2f, 0.08f) * r, 0.0f)), INK, f);
        return;
    case Mouth::Grin: {
        // A jack-o'-lantern's jagged grin.
        const float w = 0.42f * r;
        c.Fill(Polygon({at + glm::vec2(-w, -0.05f * r), at + glm::vec2(-w * 0.5f, 0.05f * r), at + glm::vec2(-w * 0.3f, -0.04f * r),
                        at + glm::vec2(0.0f, 0.06f * r), at + glm::vec2(w * 0.3f, -0.04f * r), at + glm::vec2(w * 0.5f, 0.05f * r),
                        at + glm::vec2(w, -0.05f * r), at + glm::vec2(w * 0.6f, 0.22f * r), at + glm::vec2(-w * 0.6f, 0.22f * r)}),
               Hex(0x3A1500), f);
        return;
    }
    case Mouth::Jaws: {
        const glm::vec2 m = at + glm::vec2(-0.05f, 0.0f) * r;
        // Opening raises the half height from 0.07r to 0.3r and drops the centre by 0.12r, so the
        // hole spans -0.18r to 0.42r around m. The lower edge moves much further than the upper
        // one, like a dropping jaw.
        const glm::vec2 half = open ? glm::vec2(0.42f, 0.3f) * r : glm::vec2(0.4f, 0.07f) * r;
        const Shape hole = Ellipse(m + glm::vec2(0.0f, open ? 0.12f * r : 0.0f), half);
        c.Fill(hole, Hex(0x3A0716), f);
        if (open) c.Fill(Intersect(hole, Circle(m + glm::vec2(0.0f, 0.42f * r), 0.25f * r)), Hex(0xE0446A), f);  // tongue
        if (look.extras & EXTRA_TEETH) {
            const int teeth = 4;
            for (int i = 0; i < teeth; ++i) {
                const float x = m.x + (-0.3f + 0.2f * static_cast<float>(i)) * r;
                // Upper teeth span -0.14r to -0.02r when open and -0.06r to 0.06r when closed.
                // They are not clipped to the hole, so a change to half needs these numbers
                // changed as well.
                const float top = open ? m.y - 0.14f * r : m.y - 0.06f * r;
                c.Fill(Polygon({{x - 0.07f * r, top}, {x + 0.07f * r, top}, {x, top + 0.12f * r}}), WHITE, f);
                if (open) {
                    const float bottom = m.y + 0.38f * r;
                    c.Fill(Polygon({{x - 0.06f * r, bottom}, {x + 0.06f * r, bottom}, {x, bottom - 0.1f * r}}), WHITE, f);
                }
            }
        }
        return;
    }
    }
}

void DrawCheeks(Canvas& c, const Frame& f, const BodyGeometry& g) {
    const float r = g.headRadius;
    for (float x : {-0.62f, 0.34f})
        c.Fill(Ellipse(g.head + glm::vec2(x, 0.26f) * r, glm::vec2(0.12f, 0.07f) * r), WithAlpha(BLUSH, 0.45f), f, Blend::Over, 3.0f);
}

// h is the height of the cell alone. The nub reaches 0.64h above at and the ink adds 0.07h, so the
// whole mark spans -0.71h to 0.57h.
void DrawBatteryMark(Canvas& c, const Frame& f, glm::vec2 at, float h) {
    const float w = h * 0.62f;
    const Shape cell = RoundedBox(at, {w * 0.5f, h * 0.5f}, w * 0.16f);
    const Shape nub = RoundedBox(at + glm::vec2(0.0f, -h * 0.56f), {w * 0.2f, h * 0.08f}, w * 0.05f);
    // The grown shape goes down in ink first and the true shape over it, which leaves a rim 0.07h
    // wide; the reverse order would hide the colour. Other outlined marks here work the same way.
    c.Fill(Offset(Union(cell, nub), h * 0.07f), INK, f);
    c.Fill(Union(cell, nub), BATTERY, f);
    c.Fill(RoundedBox(at + glm::vec2(-w * 0.22f, -h * 0.1f), {w * 0.08f, h * 0.3f}, w * 0.05f), WithAlpha(WHITE, 0.45f), f);
    const float s = h * 0.34f;
    c.Fill(Polygon({at + glm::vec2(0.15f, -1.0f) * s, at + glm::vec2(-0.45f, 0.15f) * s, at + glm::vec2(-0.02f, 0.15f) * s,
                    at + glm::vec2(-0.18f, 1.0f) * s, at + glm::vec2(0.45f, -0.2f) * s, at + glm::vec2(0.04f, -0.2f) * s}),
           WHITE, f);
}

void DrawCrown(Canvas& c, const Frame& f, glm::vec2 base, float w, bool big) {
    const float h = w * (big ? 0.75f : 0.6f);
    const int points = big ? 5 : 3;
    std::vector<glm::vec2> pts{{base.x - w * 0.5f, base.y}};
    // points counts the notches: for 5, i runs from 0 to 10, with even i giving six tips at full
    // height and odd i five notches at 0.45h. The outer tips stand right above the lower corners,
    // so the sides are upright.
    for (int i = 0; i <= points * 2; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(points * 2);
        const float y = (i % 2 == 0) ? base.y - h : base.y - h * 0.45f;
        pts.push_back({base.x - w * 0.5f + w * t, y});
    }
    pts.push_back({base.x + w * 0.5f, base.y});
    const Shape crown = Polygon(pts);
    c.Fill(Offset(crown, w * 0.05f), INK, f);
    c.Fill(crown, Paint([=](glm::vec2 p) { return Mix(palette::GOLD, palette::GOLD_DARK, std::clamp((p.y - (base.y - h)) / h, 0.0f, 1.0f) * 0.8f); }), f);
    c.Fill(RoundedBox({base.x, base.y - h * 0.12f}, {w * 0.5f, h * 0.12f}, 0.0f), GOLD_DARK, f);
    // Repeats the t of the outline loop in steps of two to put a bead on each tip, so the two
    // loops must change together.
    for (int i = 0; i <= points * 2; i += 2) {
        const float t = static_cast<float>(i) / static_cast<float>(points * 2);
        c.Fill(Circle({base.x - w * 0.5f + w * t, base.y - h}, w * 0.07f), Hex(0xFFF3B0), f);
    }
    c.Fill(Circle({base.x, base.y - h * 0.12f}, w * 0.08f), Hex(0xE8335A), f);
}

void DrawBackMarks(Canvas& c, const Frame& f, const BodyGeometry& g, const GhostLook& look) {
    if (look.extras & EXTRA_CAPE) {
        const float r = g.headRadius;
        const Shape cape = Polygon({g.head + glm::vec2(-0.7f, 0.3f) * r, g.head + glm::vec2(0.7f, 0.3f) * r,
                                    g.head + glm::vec2(1.45f, 1.75f) * r, g.head + glm::vec2(0.5f, 1.6f) * r,
                                    g.head + glm::vec2(-0.2f, 1.7f) * r});
        c.Fill(Offset(cape, 0.04f * r), INK, f);
        // The mix is 0.3 at the head's x, 0 from 0.45r left of it and 1 from 1.05r right of it, so
        // the trailing side is darkest.
        c.Fill(cape, Paint([=](glm::vec2 p) { return Mix(Hex(0xD0243F), Hex(0x6E0E2A), std::clamp((p.x - g.head.x) / (1.5f * r) + 0.3f, 0.0f, 1.0f)); }), f);
    }
}

// Each flag is tested on its own, so marks combine, and a later block paints over an earlier one.
// The cape, crown, battery and teeth flags are not read here.
void DrawFrontMarks(Canvas& c, const Frame& f, const BodyGeometry& g, const GhostLook& look) {
    const float r = g.headRadius;
    const std::uint32_t x = look.extras;
    if (x & EXTRA_SWIRL) {
        // A spiral on the belly: it draws arcs.
        for (int i = 0; i < 40; ++i) {
            // Forty short strokes approximate the spiral. The angle grows by 0.25 radians a step
            // but each stroke covers 0.3, so neighbours overlap without gaps. The radius grows
            // from 0.04r to 0.26r over about one and a half turns.
            const float t = static_cast<float>(i) / 40.0f, a = t * 10.0f, rr = (0.04f + 0.22f * t) * r;
            const float a2 = a + 0.3f, rr2 = (0.04f + 0.22f * (t + 0.025f)) * r;
            const glm::vec2 centre = g.belly + glm::vec2(-0.35f, -0.05f) * r;
            c.Fill(Capsule(centre + glm::vec2(std::cos(a), std::sin(a)) * rr, centre + glm::vec2(std::cos(a2), std::sin(a2)) * rr2, 0.035f * r),
                   WithAlpha(look.accent, 0.85f), f);
        }
    }
    if (x & EXTRA_STREAKS) {
        for (int i = 0; i < 3; ++i) {
            const float y = g.head.y + (0.1f + 0.35f * static_cast<float>(i)) * r;
            c.Fill(Capsule({g.head.x + 0.9f * r, y}, {g.head.x + (1.35f + 0.12f * static_cast<float>(i % 2)) * r, y + 0.1f * r}, 0.045f * r),
                   WithAlpha(look.accent, 0.9f), f);
        }
    }
    if (x & EXTRA_BOW) {
        const glm::vec2 at = g.head + glm::vec2(0.45f, -0.72f) * r;
        const Shape bow = Union(Union(Polygon({at, at + glm::vec2(-0.38f, -0.22f) * r, at + glm::vec2(-0.38f, 0.22f) * r}),
                                      Polygon({at, at + glm::vec2(0.38f, -0.22f) * r, at + glm::vec2(0.38f, 0.22f) * r})),
                                Circle(at, 0.09f * r));
        c.Fill(Offset(bow, 0.03f * r), INK, f);
        c.Fill(bow, look.accent, f);
    }
    if (x & EXTRA_ANTENNA) {
        for (float side : {-1.0f, 1.0f}) {
            // The -0.08 shifts both tips left, to -0.46r and 0.3r, so the pair leans forward. The
            // roots start 0.1r below the top anchor to stay joined to the body.
            const glm::vec2 a = g.top + glm::vec2(side * 0.22f, 0.1f) * r, b = g.top + glm::vec2(side * 0.38f - 0.08f, -0.35f) * r;
            c.Fill(Capsule(a, b, 0.045f * r), INK, f);
            c.Fill(Circle(b, 0.11f * r), look.accent, f);
            c.Fill(Outline(Circle(b, 0.11f * r), 0.025f * r), INK, f);
        }
    }
    if (x & EXTRA_STEM) {
        const Shape stem = Capsule(g.top + glm::vec2(0.0f, 0.05f) * r, g.top + glm::vec2(0.12f, -0.28f) * r, 0.09f * r);
        c.Fill(Offset(stem, 0.03f * r), INK, f);
        c.Fill(stem, Hex(0x4E8B2E), f);
        const Shape leaf = Ellipse(g.top + glm::vec2(0.38f, -0.2f) * r, glm::vec2(0.22f, 0.09f) * r);
        c.Fill(leaf, Hex(0x6FBF3A), f);
    }
    if (x & EXTRA_FUSE) {
        const glm::vec2 a = g.top, b = g.top + glm::vec2(0.25f, -0.3f) * r;
        c.Fill(Capsule(a, b, 0.05f * r), Hex(0xC9A06A), f);
        c.Fill(Star(b + glm::vec2(0.04f, -0.06f) * r, 6, 0.24f * r, 0.1f * r, 0.2f), Hex(0xFFD24A), f);
        c.Fill(Circle(b + glm::vec2(0.04f, -0.06f) * r, 0.08f * r), WHITE, f);
    }
    if (x & EXTRA_HORNS) {
        for (float side : {-1.0f, 1.0f}) {
            const glm::vec2 base = g.head + glm::vec2(side * 0.55f, -0.75f) * r;
            const Shape horn = Polygon({base + glm::vec2(-0.14f, 0.1f) * r, base + glm::vec2(0.14f, 0.1f) * r, base + glm::vec2(side * 0.18f, -0.42f) * r});
            c.Fill(Offset(horn, 0.03f * r), INK, f);
            c.Fill(horn, Hex(0xF2E6C8), f);
        }
    }
    if (x & EXTRA_MUSTACHE) {
        const glm::vec2 m = g.head + glm::vec2(-0.18f, 0.25f) * r;
        for (float side : {-1.0f, 1.0f}) {
            // Each ellipse is centred 0.16r from the middle with a half width of 0.17r, so the
            // halves overlap slightly and leave no slit.
            const Shape half = Union(Ellipse(m + glm::vec2(side * 0.16f, 0.0f) * r, glm::vec2(0.17f, 0.08f) * r),
                                     Circle(m + glm::vec2(side * 0.34f, -0.05f) * r, 0.05f * r));
            c.Fill(half, Hex(0x3B2A1E), f);
        }
    }
    if (x & EXTRA_DOTS) {
        // Each vec3 packs a dot's offset in x and y and its radius in z, all in head radii.
        for (glm::vec3 d : {glm::vec3(0.5f, 0.1f, 0.1f), glm::vec3(0.2f, 0.55f, 0.08f), glm::vec3(0.62f, 0.45f, 0.07f)})
            c.Fill(Circle(g.head + glm::vec2(d.x, d.y) * r, d.z * r), WithAlpha(look.shade, 0.8f), f);
    }
}

}  // namespace assetgen
