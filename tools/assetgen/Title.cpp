/*
 * Paints the title logo and backdrop and queues them as one job. Both pictures are built back to
 * front on a canvas, so the order of the draw calls decides what covers what. Painting happens
 * when the job runs, not when it is added.
 */
#include "tools/assetgen/Title.h"

#include <cmath>

#include "tools/assetgen/Backgrounds.h"
#include "tools/assetgen/EnemyCatalog.h"
#include "tools/assetgen/Glyphs.h"
#include "tools/assetgen/GhostPainter.h"
#include "tools/assetgen/Noise.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/Rng.h"

namespace assetgen {

namespace {

using namespace palette;

// "VELLOMIR" in the stroke font, gold on ink with a glow, a ghost peeking over the last letter.
Canvas Logo() {
    const int w = 640, h = 240;
    Canvas c(w, h);
    const float cap = 84.0f;
    const float textWidth = TextWidth("VELLOMIR", cap);
    const glm::vec2 origin((w - textWidth) * 0.5f, 110.0f);
    const Shape letters = TextShape("VELLOMIR", origin, cap, cap * 0.2f);
    Canvas glow(w, h);
    glow.Fill(Offset(letters, 10.0f), WithAlpha(LIGHT, 0.55f), Frame::Pixels());
    // The glow has its own canvas because a blur on the shared one would soften the letters too.
    glow.Blur(18.0f);
    c.Draw(glow, 0, 0);
    c.Fill(Offset(letters, 9.0f), INK, Frame::Pixels());
    // The dark copy sits 5 pixels lower and shows as a lower edge, still inside the 9 pixel ink
    // outline.
    c.Fill(Translate(letters, {0.0f, 5.0f}), GOLD_DARK, Frame::Pixels());
    c.Fill(letters, Paint([&](glm::vec2 p) { return Mix(Hex(0xFFF3B0), GOLD, std::clamp((p.y - origin.y) / cap, 0.0f, 1.0f)); }), Frame::Pixels());
    const Canvas ghost = PaintGhost(EnemyCatalog()[1].look, GhostPose{}, 120);
    c.Draw(ghost, static_cast<int>(origin.x + textWidth - 70.0f), 8);
    return c;
}

// A moonlit mansion hall from above, darker than a stage, with the ghosts' silhouettes drifting.
Canvas Backdrop() {
    Canvas c = PaintBackground(7);
    Canvas veil(c.Width(), c.Height(), Hex(0x0B0A1A, 0.45f));
    c.Draw(veil, 0, 0);
    // The fixed seed repeats the same scene on each run; an extra draw inside the loop would
    // change the ghosts after it.
    Rng rng(0x717E);
    const auto& catalog = EnemyCatalog();
    for (int i = 0; i < 9; ++i) {
        // The catalogue must have entries for the whole 0 to 14 range.
        const EnemyEntry& e = catalog[static_cast<std::size_t>(rng.Int(0, 14))];
        Canvas ghost = PaintGhost(e.look, e.pose, rng.Int(90, 150));
        ghost.Fade(rng.Range(0.35f, 0.7f));
        c.Draw(ghost, rng.Int(0, c.Width() - 120), rng.Int(420, c.Height() - 160));
    }
    return c;
}

}  // namespace

void AddTitlePictures(Jobs& jobs) {
    jobs.Add([](Output& out) {
        out.Image("Textures/Title/Logo", Logo(), "Title");
        out.Image("Textures/Title/Background", Backdrop(), "Title");
    });
}

}  // namespace assetgen
