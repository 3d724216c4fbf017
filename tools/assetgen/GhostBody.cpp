/*
 * Builds the outline of each ghost silhouette, together with the points and sizes that go with it.
 * Each builder starts from a simple shape and melts further parts onto it with smooth unions,
 * every step wrapping the shape made so far. Coordinates are in unit space with y downwards, so
 * negative y is up, and almost all of them are multiplied by the look's size so that the parts
 * keep their proportions. Tails and drips trail to the right.
 */
#include "tools/assetgen/GhostBody.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

constexpr float PI = 3.14159265f;

// The classic sheet ghost: a round head over a skirt whose hem waves, leaning so the tail trails
// right. w is the half width, h the half height, waves the bumps of the hem.
Shape SheetBody(float w, float h, int waves, float lean, float hemDepth) {
    // Puts the top of the head circle exactly at -h. With w = 0.5 and h = 0.8 the centre is at
    // -0.3.
    const float headY = -h + w;
    const Shape head = Circle({0.0f, headY}, w);
    const Shape skirt{[=](glm::vec2 p) {
                          const float t = std::clamp((p.y - headY) / (h - headY), 0.0f, 1.0f);
                          // Runs from 0 at the head's centre to 1 at the bottom. h must be greater
                          // than w / 2, or this would divide by zero or turn over.
                          glm::vec2 q = p;
                          // Moves the sample point left, which moves the skirt right. Squaring t
                          // leaves the neck in place and bends the tail gradually, by lean × w at
                          // the bottom.
                          q.x -= lean * w * t * t;
                          const float side = std::abs(q.x) - w * (1.0f + 0.06f * t);
                          const float u = (q.x + w) / (2.0f * w);
                          // u goes from 0 to 1 across the skirt. With three waves the hem hangs to
                          // h at u = 0, 1/3, 2/3 and 1, and rises by hemDepth halfway between.
                          const float hem = h - hemDepth * (0.5f - 0.5f * std::cos(2.0f * PI * static_cast<float>(waves) * u));
                          // The largest of the three limits wins, so a point is inside only when
                          // it is within the sides, above the hem and below the head's centre.
                          return std::max({side, q.y - hem, headY - q.y});
                      },
                      {{-w * 1.1f, headY}, {w * 1.1f + lean * w, h}}};
    return SmoothUnion(head, skirt, 0.04f);
}

// widthRatio is the half width as a share of the half height s, while hemDepth is absolute, so
// callers scale it themselves.
BodyGeometry Sheet(float s, float widthRatio, int waves, float lean, float hemDepth) {
    const float w = s * widthRatio, h = s;
    return {SheetBody(w, h, waves, lean, hemDepth), {0.0f, -h + w * 1.05f}, w, {0.0f, -h}, {w * 0.45f, h * 0.38f}};
}

BodyGeometry CloudBody(float s) {
    Shape body = Circle({0.0f, -0.1f * s}, 0.55f * s);
    // Each puff is x, y and radius, in units of s.
    const glm::vec3 puffs[] = {{-0.55f, 0.1f, 0.38f}, {0.55f, 0.05f, 0.4f}, {-0.3f, -0.45f, 0.36f},
                               {0.3f, -0.5f, 0.38f}, {-0.2f, 0.4f, 0.36f},  {0.3f, 0.42f, 0.34f}};
    for (glm::vec3 c : puffs) body = SmoothUnion(body, Circle(glm::vec2(c.x, c.y) * s, c.z * s), 0.08f * s);
    // Two drips trail under it, to the right.
    body = SmoothUnion(body, Capsule(glm::vec2(0.15f, 0.55f) * s, glm::vec2(0.35f, 0.85f) * s, 0.1f * s), 0.1f * s);
    body = SmoothUnion(body, Capsule(glm::vec2(0.55f, 0.4f) * s, glm::vec2(0.75f, 0.68f) * s, 0.08f * s), 0.1f * s);
    return {body, glm::vec2(-0.08f, -0.05f) * s, 0.6f * s, glm::vec2(0.0f, -0.85f) * s, glm::vec2(0.45f, 0.3f) * s};
}

BodyGeometry PumpkinBody(float s) {
    // Three overlapping ellipses make the ribs; the narrow blend keeps the grooves between them
    // visible.
    Shape body = Ellipse({0.0f, -0.1f * s}, glm::vec2(0.5f, 0.6f) * s);
    body = SmoothUnion(body, Ellipse({-0.38f * s, -0.05f * s}, glm::vec2(0.42f, 0.55f) * s), 0.05f * s);
    body = SmoothUnion(body, Ellipse({0.38f * s, -0.05f * s}, glm::vec2(0.42f, 0.55f) * s), 0.05f * s);
    // A short wavy skirt shows it is a ghost in a pumpkin.
    body = SmoothUnion(body, Translate(SheetBody(0.45f * s, 0.5f * s, 3, 0.5f, 0.12f * s), {0.08f * s, 0.42f * s}), 0.1f * s);
    return {body, glm::vec2(-0.05f, -0.05f) * s, 0.62f * s, glm::vec2(0.0f, -0.68f) * s, glm::vec2(0.5f, 0.45f) * s};
}

BodyGeometry BatBody(float s) {
    // The sheet is shrunk to 0.78 of the size to leave room for the wings, but the hem depth still
    // follows the full size.
    BodyGeometry g = Sheet(s * 0.78f, 0.7f, 3, 0.3f, 0.12f * s);
    const float y = -0.25f * s;
    // dir mirrors the wing and with it the order of its corners. The inner corners lie inside the
    // body, so no gap opens.
    const auto wing = [&](float dir) {
        return Polygon({{dir * 0.4f * s, y - 0.1f * s}, {dir * 1.0f * s, y - 0.38f * s}, {dir * 0.92f * s, y + 0.05f * s},
                        {dir * 0.8f * s, y + 0.0f}, {dir * 0.72f * s, y + 0.22f * s}, {dir * 0.58f * s, y + 0.12f * s},
                        {dir * 0.46f * s, y + 0.3f * s}});
    };
    g.body = SmoothUnion(SmoothUnion(g.body, wing(-1.0f), 0.04f * s), wing(1.0f), 0.04f * s);
    // Pointed ears.
    g.body = SmoothUnion(g.body, Polygon({{-0.42f * s, -0.5f * s}, {-0.36f * s, -0.95f * s}, {-0.1f * s, -0.62f * s}}), 0.03f * s);
    g.body = SmoothUnion(g.body, Polygon({{0.42f * s, -0.5f * s}, {0.36f * s, -0.95f * s}, {0.1f * s, -0.62f * s}}), 0.03f * s);
    // The ears rise to -0.95 s, above the sheet's own top at -0.78 s, so the top point is moved up
    // with them.
    g.top = {0.0f, -0.9f * s};
    return g;
}

BodyGeometry AlienBody(float s) {
    Shape body = Ellipse({0.0f, -0.2f * s}, glm::vec2(0.68f, 0.58f) * s);
    for (int i = 0; i < 5; ++i) {
        const float x = (-0.5f + 0.25f * static_cast<float>(i)) * s;
        // Even tentacles lean by 0.22 s and odd ones by 0.04 s, so all trail right but unevenly:
        // the first two end close together, at -0.28 s and -0.21 s.
        const float sway = (i % 2 == 0 ? 0.12f : -0.06f) * s + 0.1f * s;
        body = SmoothUnion(body, Capsule({x, 0.1f * s}, {x + sway, 0.82f * s}, 0.11f * s), 0.08f * s);
    }
    return {body, glm::vec2(-0.1f, -0.25f) * s, 0.6f * s, glm::vec2(0.0f, -0.78f) * s, glm::vec2(0.48f, 0.2f) * s};
}

BodyGeometry BlobBody(float s) {
    // A low, wide box carries a narrower ellipse; the broad blend of 0.2 s melts them into one
    // lump.
    const Shape body = SmoothUnion(RoundedBox({0.0f, 0.2f * s}, glm::vec2(0.75f, 0.42f) * s, 0.4f * s),
                                   Ellipse({0.0f, -0.1f * s}, glm::vec2(0.62f, 0.5f) * s), 0.2f * s);
    return {body, glm::vec2(-0.12f, 0.05f) * s, 0.55f * s, glm::vec2(0.0f, -0.6f) * s, glm::vec2(0.52f, 0.35f) * s};
}

BodyGeometry BombBody(float s) {
    Shape body = Circle({0.0f, 0.0f}, 0.7f * s);
    // The cap the fuse comes out of.
    body = Union(body, Rotate(RoundedBox({0.0f, -0.74f * s}, glm::vec2(0.18f, 0.12f) * s, 0.04f * s), 0.5f, {0.0f, 0.0f}));
    // A little ghost tail, trailing right.
    body = SmoothUnion(body, Capsule({0.3f * s, 0.5f * s}, {0.8f * s, 0.8f * s}, 0.12f * s), 0.15f * s);
    // The fourth value is off centre, unlike in the other bodies, because the cap is turned about
    // the origin. If the cap's angle or position changes, this point has to follow.
    return {body, glm::vec2(-0.12f, 0.05f) * s, 0.65f * s, glm::vec2(0.36f, -0.72f) * s, glm::vec2(0.45f, 0.45f) * s};
}

BodyGeometry EyeBody(float s) {
    Shape body = Circle({0.0f, -0.05f * s}, 0.66f * s);
    // The corners at 0.5 s and 0.55 s lie inside the 0.66 s circle, which keeps the wings
    // attached.
    const auto wing = [&](float dir) {
        return Polygon({{dir * 0.5f * s, -0.2f * s}, {dir * 1.0f * s, -0.55f * s}, {dir * 0.9f * s, -0.1f * s},
                        {dir * 0.98f * s, 0.15f * s}, {dir * 0.55f * s, 0.25f * s}});
    };
    body = SmoothUnion(SmoothUnion(body, wing(-1.0f), 0.05f * s), wing(1.0f), 0.05f * s);
    body = SmoothUnion(body, Capsule({0.2f * s, 0.5f * s}, {0.6f * s, 0.9f * s}, 0.12f * s), 0.15f * s);
    return {body, glm::vec2(-0.05f, -0.05f) * s, 0.66f * s, glm::vec2(0.0f, -0.7f) * s, glm::vec2(0.5f, 0.45f) * s};
}

}  // namespace

BodyGeometry GhostBody(const GhostLook& look) {
    const float s = look.size;
    switch (look.silhouette) {
    case Silhouette::Classic: return Sheet(s, 0.62f, 3, 0.3f, 0.16f * s);
    // Shorter but wider than the classic sheet: half height 0.92 s, half width about 0.68 s.
    case Silhouette::Round: return Sheet(s * 0.92f, 0.74f, 4, 0.18f, 0.12f * s);
    case Silhouette::Slim: {
        BodyGeometry g = Sheet(s, 0.5f, 2, 0.7f, 0.18f * s);
        // A pointed tail streaming back: it is the quick one.
        g.body = SmoothUnion(g.body, Polygon({{0.1f * s, 0.35f * s}, {0.95f * s, 0.75f * s}, {0.35f * s, 0.85f * s}}), 0.08f * s);
        return g;
    }
    case Silhouette::Cloud: return CloudBody(s);
    case Silhouette::Pumpkin: return PumpkinBody(s);
    case Silhouette::Bat: return BatBody(s);
    case Silhouette::Alien: return AlienBody(s);
    case Silhouette::Blob: return BlobBody(s);
    case Silhouette::Bomb: return BombBody(s);
    case Silhouette::Eye: return EyeBody(s);
    }
    // Reached only by a value outside the cases above; it falls back to the classic sheet, so the
    // two calls should be kept the same.
    return Sheet(s, 0.62f, 3, 0.3f, 0.16f * s);
}

}  // namespace assetgen
