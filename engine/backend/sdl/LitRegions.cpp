/*
 * Computes the pixel boxes that need a light map, starting from the clipped footprints and
 * repeating growth and merging until both settle. All of it rests on half-open boxes, so two that
 * merely share an edge do not intersect.
 */
#include "engine/backend/sdl/LitRegions.h"

#include <algorithm>
#include <cmath>

namespace engine {

PixelBox PixelBox::Union(const PixelBox& o) const {
    // An empty box must not count, or its default corner at (0, 0) would stretch the result to the
    // origin.
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelBox PixelBox::Clip(const PixelBox& o) const {
    PixelBox clipped{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    return clipped.empty() ? PixelBox{} : clipped;
}

// Needs at least one point, as the first pair seeds the bounds. An x range of 2.3 to 7.1 becomes 2
// to 8.
PixelBox BoxAround(const float* xy, int points) {
    float minX = xy[0], maxX = xy[0], minY = xy[1], maxY = xy[1];
    for (int i = 1; i < points; ++i) {
        minX = std::min(minX, xy[2 * i]);
        maxX = std::max(maxX, xy[2 * i]);
        minY = std::min(minY, xy[2 * i + 1]);
        maxY = std::max(maxY, xy[2 * i + 1]);
    }
    // Far-off corners (a quad behind the camera's near plane) clamp instead of overflowing.
    auto edge = [](float v) { return static_cast<int>(std::clamp(v, -1.0e6f, 1.0e6f)); };
    return {edge(std::floor(minX)), edge(std::floor(minY)), edge(std::ceil(maxX)), edge(std::ceil(maxY))};
}

std::vector<PixelBox> LitRegions(const LitRegionInput& input) {
    std::vector<PixelBox> regions;
    for (const PixelBox& footprint : input.footprints) {
        PixelBox box = footprint.Clip(input.viewport);
        if (!box.empty()) regions.push_back(box);
    }
    // Grow and merge until nothing changes; each pass either grows a region or merges two, so it ends.
    bool changed = true;
    // On shared rows, footprints 0..10 and 20..30 with a surface 8..22 grow to 0..22 and 8..30,
    // then merge into 0..30. That may reach further surfaces, hence another pass.
    while (changed) {
        changed = false;
        for (const PixelBox& surface : input.surfaces) {
            PixelBox box = surface.Clip(input.viewport);
            if (box.empty() || box.area() > input.bigSurfaceArea) continue;
            for (PixelBox& region : regions) {
                if (region.Intersects(box) && !region.Contains(box)) {
                    region = region.Union(box);
                    changed = true;
                }
            }
        }
        for (std::size_t i = 0; i < regions.size(); ++i) {
            for (std::size_t j = i + 1; j < regions.size(); ++j) {
                if (!regions[i].Intersects(regions[j])) continue;
                regions[i] = regions[i].Union(regions[j]);
                regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(j));
                changed = true;
                // The erase moved the next region into slot j. Earlier ones that the grown region
                // now touches are caught by the next pass.
                --j;
            }
        }
    }
    return regions;
}

}  // namespace engine
