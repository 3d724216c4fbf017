/*
 * Queues one job per loaded key, and one more for the whole collection. A key's job paints the
 * resting picture, then the extra picture its kind calls for, then the death frames, and for
 * dividing and family ghosts the same set for the child. Every variant works on its own copy of
 * the look or pose, so the shared catalog entries are never changed and the jobs can run side by
 * side.
 */
#include "tools/assetgen/EnemyPictures.h"

#include <cmath>
#include <string>

#include "tools/assetgen/EnemyCatalog.h"
#include "tools/assetgen/GhostPainter.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/Rng.h"

namespace assetgen {

namespace {

constexpr const char* GROUP = "Enemies";

// Puffs of the ghost's own colour and sparks of its accent, flying out as it pops.
void DrawBurst(Canvas& c, const GhostLook& look, int frame, Rng rng) {
    const Frame f = Frame::Centered(c.Width());
    // Called for frames 2 to 5, so t takes the values 0.25, 0.5, 0.75 and 1.
    const float t = static_cast<float>(frame - 1) / static_cast<float>(DEATH_FRAME_COUNT - 2);  // 0 at the pop, 1 at the end
    const Color puff = Mix(look.body, palette::WHITE, 0.4f);
    for (int i = 0; i < 9; ++i) {
        // Nine puffs stand 40 degrees apart and each strays by at most about 14, so the ring looks
        // uneven but neighbours never swap places.
        const float a = static_cast<float>(i) / 9.0f * 6.2831853f + rng.Range(-0.25f, 0.25f);
        const float dist = look.size * (0.35f + 0.75f * t) * rng.Range(0.85f, 1.15f);
        const float r = look.size * (0.13f + 0.12f * t) * rng.Range(0.8f, 1.2f);
        const glm::vec2 at = glm::vec2(std::cos(a), std::sin(a)) * dist;
        // Puffs thin out faster than the sparks below: in the last frame a puff still has about
        // 0.13 alpha and a spark 0.4.
        c.Fill(Circle(at, r), WithAlpha(puff, 0.85f * (1.0f - t * 0.85f)), f, Blend::Over, 2.0f);
    }
    for (int i = 0; i < 7; ++i) {
        const float a = rng.Range(0.0f, 6.2831853f);
        const float dist = look.size * (0.5f + 0.55f * t) * rng.Range(0.7f, 1.2f);
        const float r = look.size * 0.11f * (1.0f - 0.5f * t) * rng.Range(0.7f, 1.3f);
        const glm::vec2 at = glm::vec2(std::cos(a), std::sin(a)) * dist;
        c.Fill(Star(at, 4, r, r * 0.3f, rng.Range(0.0f, 0.8f)), WithAlpha(i % 2 ? look.accent : palette::LIGHT, 1.0f - t * 0.6f), f);
    }
    if (frame == 2) c.Fill(Ring({0.0f, 0.0f}, look.size * 0.75f, look.size * 0.06f), WithAlpha(palette::WHITE, 0.8f), f, Blend::Over, 2.0f);
}

// Frame 0 squashes with closed eyes, 1 stretches and pales, 2 pops, 3 to 5 fade out.
Canvas DeathFrame(const GhostLook& look, GhostPose pose, int size, int frame, Rng rng) {
    pose.overrideEyes = true;
    pose.eyesOverride = frame == 0 ? Eyes::Closed : Eyes::Dizzy;
    pose.mouthOpen = false;
    // One entry per death frame in each of the three tables; raising DEATH_FRAME_COUNT without
    // extending them would read past their ends. The first two squashes nearly keep the area: 1.18
    // × 0.84 is about 0.99.
    const glm::vec2 squash[] = {{1.18f, 0.84f}, {0.86f, 1.16f}, {1.12f, 1.12f}, {1.22f, 1.22f}, {1.3f, 1.3f}, {1.3f, 1.3f}};
    const float whiten[] = {0.1f, 0.35f, 0.7f, 0.9f, 1.0f, 1.0f};
    const float alpha[] = {1.0f, 1.0f, 0.7f, 0.3f, 0.0f, 0.0f};
    pose.squash = squash[frame];
    pose.whiten = whiten[frame];
    pose.alpha = alpha[frame];
    // At alpha 0 the ghost is gone, so frames 4 and 5 start from an empty canvas and hold only the
    // burst.
    Canvas c = alpha[frame] > 0.0f ? PaintGhost(look, pose, size) : Canvas(size, size);
    if (frame >= 2) DrawBurst(c, look, frame, rng);
    return c;
}

// Each frame gets its own generator from the key and frame number, so its scatter does not depend
// on which job runs first.
void WriteDeathFrames(Output& out, const std::string& key, const GhostLook& look, const GhostPose& pose, int size) {
    for (int n = 0; n < DEATH_FRAME_COUNT; ++n)
        out.Image("Textures/Enemy/" + key + "_death_" + std::to_string(n), DeathFrame(look, pose, size, n, Rng::ForName(key, static_cast<std::uint64_t>(n))), GROUP);
}

void WriteKey(Output& out, const EnemyEntry& e, bool battery) {
    const std::string key = EnemyKey(e.id, battery);
    const std::string base = "Textures/Enemy/" + key;
    const int size = EnemyPictureSize(e);
    GhostLook look = e.look;
    if (battery) look.extras |= EXTRA_BATTERY;

    out.Image(base, PaintGhost(look, e.pose, size), GROUP);
    // Starts from the entry's pose, so an eye that is open at rest stays open under the shield.
    GhostPose extra = e.pose;
    switch (e.kind) {
    case EnemyKind::Eater: extra.mouthOpen = true; out.Image(base + "_open", PaintGhost(look, extra, size), GROUP); break;
    case EnemyKind::Shield:
    case EnemyKind::Family: extra.shielded = true; out.Image(base + "_shield", PaintGhost(look, extra, size), GROUP); break;
    case EnemyKind::Cloud: extra.weakOpen = true; out.Image(base + "_weak", PaintGhost(look, extra, size), GROUP); break;
    // The follower is built from e.look, not from look, which may already carry the battery.
    case EnemyKind::Corps: {
        // Followers carry no battery: only the leader is a table enemy.
        GhostLook follower = e.look;
        follower.extras &= ~static_cast<std::uint32_t>(EXTRA_STEM);
        extra.follower = true;
        out.Image(base + "_follower", PaintGhost(follower, extra, size), GROUP);
        break;
    }
    default: break;
    }
    // Uses the resting pose, not extra, or a shield would stay up through the death.
    WriteDeathFrames(out, key, look, e.pose, size);
    if (e.kind == EnemyKind::Division || e.kind == EnemyKind::Family) {
        out.Image(base + "_child", PaintGhost(e.childLook, GhostPose{}, CHILD_PICTURE_SIZE), GROUP);
        WriteDeathFrames(out, key + "_child", e.childLook, GhostPose{}, CHILD_PICTURE_SIZE);
    }
}

}  // namespace

void AddEnemyPictures(Jobs& jobs) {
    for (const EnemyEntry& e : EnemyCatalog()) {
        // Capturing by reference is sound because the catalog is a static that outlives the jobs;
        // the flag is fixed per job.
        if (e.plainKey) jobs.Add([&e](Output& out) { WriteKey(out, e, false); });
        if (e.batteryKey) jobs.Add([&e](Output& out) { WriteKey(out, e, true); });
    }
    // The collection shows every kind without its battery, whichever keys it has.
    jobs.Add([](Output& out) {
        for (const EnemyEntry& e : EnemyCatalog())
            out.Image("Textures/Collection/" + std::to_string(e.id), PaintGhost(e.look, e.pose, EnemyPictureSize(e)), "Collection");
    });
}

}  // namespace assetgen
