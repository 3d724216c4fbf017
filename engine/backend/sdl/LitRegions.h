#pragma once
// LitRegions: where a run of lit surfaces needs its light map. Outside every spot light's
// footprint the light is the ambient alone, so surfaces there are only tinted; inside, they are
// drawn into a region and multiplied by the light map. A region starts as a footprint's box and
// grows over each small surface that touches it, so such a surface lies wholly in one region or in
// none; regions that come to meet are merged. Big surfaces (a floor) are drawn tinted everywhere
// and again, clipped, inside each region.
#include <vector>

namespace engine {

// A box of pixels, [x0, x1) × [y0, y1), y down.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    bool Intersects(const PixelBox& o) const { return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Contains(const PixelBox& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
    PixelBox Union(const PixelBox& o) const;
    PixelBox Clip(const PixelBox& o) const;
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// The smallest box around points (x, y pairs); fractional edges round outwards.
PixelBox BoxAround(const float* xy, int points);

struct LitRegionInput {
    std::vector<PixelBox> footprints;  // spot lights' footprints
    std::vector<PixelBox> surfaces;    // every surface of the run, in draw order
    PixelBox viewport;
    long long bigSurfaceArea = 0;      // surfaces larger than this are not grown over
};

// The regions (inside the viewport, disjoint).
std::vector<PixelBox> LitRegions(const LitRegionInput& input);

}  // namespace engine
