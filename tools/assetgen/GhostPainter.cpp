#include "tools/assetgen/GhostPainter.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/GhostBody.h"
#include "tools/assetgen/GhostFace.h"
#include "tools/assetgen/Palette.h"

namespace assetgen {

namespace {

using namespace palette;

// Lit from the upper left: the body's own colour there, its shade down and to the right.
Paint BodyPaint(const GhostLook& look, const BodyGeometry& g) {
    const glm::vec2 light = g.head + glm::vec2(-0.55f, -0.7f) * g.headRadius;
    const float reach = look.size * 2.1f;
    return Paint([=](glm::vec2 p) {
        const float t = std::clamp(glm::length(p - light) / reach, 0.0f, 1.0f);
        return Mix(look.body, look.shade, std::pow(t, 1.6f));
    });
}

// The raised shield: a glassy bubble with a honeycomb sheen over the hidden ghost.
void DrawShield(Canvas& c, const Frame& f, const BodyGeometry& g, float size) {
    const glm::vec2 centre{0.0f, 0.0f};
    const float r = size * 1.08f;
    const Shape bubble = Circle(centre, r);
    c.Fill(bubble, Paint([=](glm::vec2 p) {
               const float t = glm::length(p - centre) / r;
               return WithAlpha(Mix(Hex(0x7FE8FF), Hex(0x3A7BFF), t), 0.22f + 0.4f * t * t * t);
           }),
           f);
    // Honeycomb lines, faint.
    const float cell = r * 0.32f;
    c.Fill(Intersect(bubble, Shape{[=](glm::vec2 p) {
                                       const glm::vec2 q = p / cell;
                                       const float row = std::floor(q.y / 0.866f);
                                       const float x = q.x + (static_cast<int>(row) % 2 == 0 ? 0.0f : 0.5f);
                                       const float dx = std::abs(x - std::round(x)), dy = std::abs(q.y / 0.866f - row - 0.5f);
                                       return (0.5f - std::max(dx * 0.9f, dy)) * cell - 0.015f * r;
                                   },
                                   bubble.bounds}),
           WithAlpha(Hex(0xBFF6FF), 0.25f), f);
    c.Fill(Ring(centre, r, 0.035f * r), WithAlpha(Hex(0xD8FBFF), 0.95f), f);
    c.Fill(Intersect(Ring(centre, r * 0.82f, 0.05f * r), Circle(centre + glm::vec2(-0.7f, -0.7f) * r, 0.75f * r)), WithAlpha(WHITE, 0.8f), f, Blend::Over, 2.0f);
    (void)g;
}

void Whiten(Canvas& c, float k, float alpha) {
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            glm::vec4& p = c.At(x, y);
            p = glm::vec4(glm::mix(glm::vec3(p), glm::vec3(p.a), k), p.a) * alpha;
        }
    }
}

}  // namespace

Canvas PaintGhost(const GhostLook& look, const GhostPose& pose, int size) {
    Canvas c(size, size);
    // A crowned ghost is drawn a little smaller and lower, so the crown stays inside the picture.
    const bool crowned = (look.extras & EXTRA_CROWN) != 0;
    const Frame f = crowned ? Frame{glm::vec2(size * 0.5f, size * 0.56f), size * 0.5f * 0.84f} : Frame::Centered(size);
    const BodyGeometry g = GhostBody(look);

    DrawBackMarks(c, f, g, look);
    c.Fill(Offset(g.body, 0.035f * look.size), INK, f);
    c.Fill(g.body, BodyPaint(look, g), f);
    // A soft sheen on the upper left and a darker rim: the ghost glows a little from inside.
    c.Fill(Intersect(g.body, Offset(g.body, -0.06f * look.size)), WithAlpha(look.body, 0.35f), f, Blend::Over, 6.0f);
    c.Fill(Ellipse(g.head + glm::vec2(-0.42f, -0.52f) * g.headRadius, glm::vec2(0.22f, 0.12f) * g.headRadius),
           WithAlpha(WHITE, 0.55f), f, Blend::Over, 3.0f);

    if (pose.follower) {
        // Followers of a corps: a plain face, so the leader stands out as the one to hit.
        DrawEyes(c, f, g, Eyes::Sleepy, false);
    } else if (!pose.shielded) {
        DrawFrontMarks(c, f, g, look);
        DrawEyes(c, f, g, pose.overrideEyes ? pose.eyesOverride : look.eyes, pose.weakOpen);
        DrawMouth(c, f, g, look, pose.mouthOpen);
        if (look.silhouette != Silhouette::Bomb && look.eyes != Eyes::Cyclops) DrawCheeks(c, f, g);
    } else {
        DrawEyes(c, f, g, Eyes::Closed, false);
    }
    if (look.extras & EXTRA_CROWN) DrawCrown(c, f, g.top + glm::vec2(-0.05f, 0.06f) * look.size, g.headRadius * 0.95f, true);
    if (pose.shielded) DrawShield(c, f, g, look.size);
    if (look.extras & EXTRA_BATTERY) DrawBatteryMark(c, f, g.belly, 0.42f * look.size);

    if (pose.squash != glm::vec2(1.0f)) c = c.Squashed(pose.squash, glm::vec2(size * 0.5f, size * 0.5f + look.size * size * 0.5f));
    if (pose.whiten > 0.0f || pose.alpha < 1.0f) Whiten(c, pose.whiten, pose.alpha);
    return c;
}

}  // namespace assetgen
