#include "tools/assetgen/AppIcon.h"

#include <string>

#include "tools/assetgen/EnemyCatalog.h"
#include "tools/assetgen/GhostPainter.h"
#include "tools/assetgen/Palette.h"

namespace assetgen {

namespace {

using namespace palette;

// Small icons are drawn four times larger and averaged down, so their edges stay clean.
constexpr int SUPERSAMPLE = 4;

}  // namespace

Canvas PaintAppIcon(int size) {
    const int big = size * SUPERSAMPLE;
    Canvas c(big, big);
    const Frame unit = Frame::Centered(big);
    // The tile: a rounded square of the stage's night with a faint rim.
    const Shape tile = RoundedBox({0.0f, 0.0f}, {0.94f, 0.94f}, 0.28f);
    c.Fill(tile, Paint([](glm::vec2 p) { return Mix(DUSK, NIGHT, std::clamp(p.y * 0.5f + 0.5f, 0.0f, 1.0f)); }), unit);
    c.Fill(Outline(tile, 0.025f), WithAlpha(MENU_PURPLE, 0.6f), unit);
    // The spotlight's pool, warm in the middle and fading to the edge of the tile.
    Canvas pool(big, big);
    pool.Fill(Intersect(Circle({0.0f, 0.12f}, 0.74f), tile),
              Paint([](glm::vec2 p) {
                  const float d = glm::length(p - glm::vec2(0.0f, 0.12f)) / 0.74f;
                  return WithAlpha(LIGHT, 0.85f * (1.0f - Smoothstep(0.35f, 1.0f, d)));
              }),
              unit);
    c.Draw(pool, 0, 0);
    // The ghost, the catalog's first kind, standing in the light.
    const EnemyEntry& ghost = EnemyCatalog()[0];
    const int ghostSize = big * 7 / 10;
    c.Draw(PaintGhost(ghost.look, ghost.pose, ghostSize), (big - ghostSize) / 2, big * 16 / 100);
    return c.Resized(size, size);
}

void AddAppIcons(Jobs& jobs) {
    for (int size : APP_ICON_SIZES)
        jobs.Add([size](Output& out) { out.Image("Icons/Vellomir_" + std::to_string(size), PaintAppIcon(size), "Icons"); });
}

}  // namespace assetgen
