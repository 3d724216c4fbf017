/*
 * Packs sprites into one texture and describes their places in a JSON index. PackAtlas sorts the
 * pictures, assigns each a position on a shelf, and only then knows the height to allocate. A
 * second pass lets Blit copy the pixels and writes the index entries from the same placements.
 */
#include "tools/assetgen/Atlas.h"

#include <algorithm>
#include <iostream>

#include <nlohmann/json.hpp>

namespace assetgen {

namespace {

// Two pixels hold one repeated edge pixel from each neighbour without overlap.
constexpr int PAD = 2;

// Points into the sorted vector, which must not change after placing begins.
struct Placement {
    const Sprite* sprite;
    int x, y;
};

// Copies the sprite, then repeats its edge pixels one pixel outwards.
void Blit(Canvas& atlas, const Canvas& src, int x0, int y0) {
    for (int y = -1; y <= src.Height(); ++y) {
        for (int x = -1; x <= src.Width(); ++x) {
            const int sx = std::clamp(x, 0, src.Width() - 1), sy = std::clamp(y, 0, src.Height() - 1);
            const int dx = x0 + x, dy = y0 + y;
            if (dx >= 0 && dy >= 0 && dx < atlas.Width() && dy < atlas.Height()) atlas.At(dx, dy) = src.At(sx, sy);
        }
    }
}

}  // namespace

PackedAtlas PackAtlas(std::vector<Sprite> sprites, int width) {
    std::sort(sprites.begin(), sprites.end(), [](const Sprite& a, const Sprite& b) {
        if (a.picture.Height() != b.picture.Height()) return a.picture.Height() > b.picture.Height();
        return a.name < b.name;
    });
    std::vector<Placement> placements;
    int x = PAD, y = PAD, shelf = 0;
    for (const Sprite& s : sprites) {
        // No shelf could hold it; the widest picture that fits is width - 4.
        if (s.picture.Width() + 2 * PAD > width) {
            std::cerr << "assetgen: sprite " << s.name << " is wider than its atlas; skipped\n";
            continue;
        }
        // At width 256, pictures 100, 100 and 60 wide reach x = 2, 104 and 206; 206 + 60 + 2
        // exceeds 256, so the third starts a new shelf.
        if (x + s.picture.Width() + PAD > width) {
            x = PAD;
            y += shelf + PAD;
            shelf = 0;
        }
        placements.push_back({&s, x, y});
        x += s.picture.Width() + PAD;
        shelf = std::max(shelf, s.picture.Height());
    }
    // A needed height of 122 gives 128.
    int height = 1;
    while (height < y + shelf + PAD) height *= 2;

    PackedAtlas out{Canvas(width, height), {}};
    nlohmann::json index;
    index["sprites"] = nlohmann::json::object();
    for (const Placement& p : placements) {
        Blit(out.texture, p.sprite->picture, p.x, p.y);
        nlohmann::json entry = {{"x", p.x}, {"y", p.y}, {"w", p.sprite->picture.Width()}, {"h", p.sprite->picture.Height()}};
        if (p.sprite->border) entry["border"] = *p.sprite->border;
        index["sprites"][p.sprite->name] = entry;
    }
    out.index = index.dump(1) + "\n";
    return out;
}

}  // namespace assetgen
