/*
 * Draws on a grid of float pixels stored premultiplied, so that averaging and blending pick up no
 * stray colour from transparent pixels. Put takes plain colours and converts them, and Straight
 * converts back, while At and Sample deal in the stored form. Fill, FillAll and Draw all end in
 * Put, which does the clipping and blending; Blur, Resized, Squashed and Fade work on the stored
 * pixels directly.
 */
#include "tools/assetgen/Canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

glm::vec4 Premultiply(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

// Averages 2 * radius + 1 pixels along rows or columns with a running sum, so the cost per pixel
// doesn't grow with the radius. Radius 1 turns 0 0 3 0 into 0 1 1 1.
void BoxPass(std::vector<glm::vec4>& px, int w, int h, int radius, bool horizontal) {
    const int len = horizontal ? w : h, lines = horizontal ? h : w;
    std::vector<glm::vec4> line(static_cast<std::size_t>(len)), out(static_cast<std::size_t>(len));
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        auto index = [&](int i) { return horizontal ? static_cast<std::size_t>(l) * w + i : static_cast<std::size_t>(i) * w + l; };
        for (int i = 0; i < len; ++i) line[i] = px[index(i)];
        glm::vec4 sum(0.0f);
        // Pixels beyond the edge count as transparent, so a glow fades out at the border.
        for (int i = -radius; i <= radius; ++i)
            if (i >= 0 && i < len) sum += line[i];
        for (int i = 0; i < len; ++i) {
            out[i] = sum * norm;
            const int add = i + radius + 1, drop = i - radius;
            if (add < len) sum += line[add];
            if (drop >= 0) sum -= line[drop];
        }
        for (int i = 0; i < len; ++i) px[index(i)] = out[i];
    }
}

}  // namespace

Canvas::Canvas(int width, int height, Color fill)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * height, Premultiply(fill)) {}

Color Canvas::Straight(int x, int y) const {
    const glm::vec4 p = At(x, y);
    if (p.a <= 0.0f) return Color(0.0f);
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

void Canvas::Put(int x, int y, Color c, float coverage, Blend blend) {
    // Pixels off the canvas are dropped, so shapes and drawn canvases may hang over the edge.
    if (coverage <= 0.0f || x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    glm::vec4& d = At(x, y);
    const glm::vec4 s = Premultiply(WithAlpha(c, std::clamp(c.a * coverage, 0.0f, 1.0f)));
    switch (blend) {
    case Blend::Over: d = s + d * (1.0f - s.a); break;
    case Blend::Add:
        d = glm::vec4(glm::vec3(d) + glm::vec3(s), std::min(1.0f, d.a + s.a));
        d = glm::vec4(glm::min(glm::vec3(d), glm::vec3(d.a)), d.a);  // stay a valid premultiplied colour
        break;
    case Blend::Erase: d *= (1.0f - s.a); break;
    case Blend::Multiply: {
        const glm::vec3 m = glm::mix(glm::vec3(1.0f), glm::vec3(c), s.a);
        d = glm::vec4(glm::vec3(d) * m, d.a);
        break;
    }
    }
}

void Canvas::Fill(const Shape& shape, const Paint& paint, const Frame& frame, Blend blend, float feather) {
    // The soft edge reaches feather / 2 past the outline, so this wider box can't cut it off.
    const glm::vec2 lo = frame.origin + shape.bounds.min * frame.scale - (feather + 1.0f);
    const glm::vec2 hi = frame.origin + shape.bounds.max * frame.scale + (feather + 1.0f);
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x))), x1 = std::min(m_width, static_cast<int>(std::ceil(hi.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(lo.y))), y1 = std::min(m_height, static_cast<int>(std::ceil(hi.y)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const glm::vec2 p = (glm::vec2(x + 0.5f, y + 0.5f) - frame.origin) / frame.scale;
            // Back from shape units to pixels, so feather means the same width at any scale.
            const float d = shape(p) * frame.scale;
            // Distance is negative inside. With a feather of 10, d = -5 gives 1, 0 gives 0.5 and 5
            // gives 0; feather must be above 0.
            const float coverage = std::clamp(0.5f - d / feather, 0.0f, 1.0f);
            if (coverage > 0.0f) Put(x, y, paint.at(p), coverage, blend);
        }
    }
}

void Canvas::FillAll(const Paint& paint, const Frame& frame, Blend blend) {
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            Put(x, y, paint.at((glm::vec2(x + 0.5f, y + 0.5f) - frame.origin) / frame.scale), 1.0f, blend);
}

void Canvas::Blur(float radius) {
    // Three box passes come close to a Gaussian. A radius of 10 gives r = 6, and even 0 still
    // blurs by one pixel.
    const int r = std::max(1, static_cast<int>(std::lround(radius / 1.7f)));
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(m_pixels, m_width, m_height, r, true);
        BoxPass(m_pixels, m_width, m_height, r, false);
    }
}

void Canvas::Draw(const Canvas& src, int x, int y, Blend blend, Color tint) {
    for (int sy = 0; sy < src.Height(); ++sy) {
        for (int sx = 0; sx < src.Width(); ++sx) {
            const glm::vec4 p = src.At(sx, sy);
            if (p.a <= 0.0f) continue;
            // Alpha is divided out because Put multiplies it in again.
            const Color c{p.r / p.a * tint.r, p.g / p.a * tint.g, p.b / p.a * tint.b, p.a * tint.a};
            Put(x + sx, y + sy, c, 1.0f, blend);
        }
    }
}

Canvas Canvas::Resized(int width, int height) const {
    Canvas out(width, height);
    const float fx = static_cast<float>(m_width) / width, fy = static_cast<float>(m_height) / height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // When halving, pixel 10 averages source pixels 20 and 21. When enlarging, the max
            // keeps one source pixel to repeat instead of an empty block.
            const int sx0 = static_cast<int>(x * fx), sx1 = std::max(sx0 + 1, static_cast<int>((x + 1) * fx));
            const int sy0 = static_cast<int>(y * fy), sy1 = std::max(sy0 + 1, static_cast<int>((y + 1) * fy));
            glm::vec4 sum(0.0f);
            for (int sy = sy0; sy < std::min(sy1, m_height); ++sy)
                for (int sx = sx0; sx < std::min(sx1, m_width); ++sx) sum += At(sx, sy);
            out.At(x, y) = sum / static_cast<float>((sx1 - sx0) * (sy1 - sy0));
        }
    }
    return out;
}

glm::vec4 Canvas::Sample(glm::vec2 pixel) const {
    // Pixel centres lie at .5: 3.5 returns pixel 3 exactly, 4.0 an even mix of 3 and 4.
    const glm::vec2 q = pixel - 0.5f;
    const int x0 = static_cast<int>(std::floor(q.x)), y0 = static_cast<int>(std::floor(q.y));
    const float fx = q.x - static_cast<float>(x0), fy = q.y - static_cast<float>(y0);
    auto at = [&](int x, int y) { return (x < 0 || y < 0 || x >= m_width || y >= m_height) ? glm::vec4(0.0f) : At(x, y); };
    return glm::mix(glm::mix(at(x0, y0), at(x0 + 1, y0), fx), glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx), fy);
}

// Looks up a source point for each target pixel, which leaves no holes: at scale 0.5, a pixel 20
// from the pivot reads 40 from it. Neither scale part may be 0.
Canvas Canvas::Squashed(glm::vec2 scale, glm::vec2 pivot) const {
    Canvas out(m_width, m_height);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            out.At(x, y) = Sample(pivot + (glm::vec2(x + 0.5f, y + 0.5f) - pivot) / scale);
    return out;
}

void Canvas::Fade(float k) {
    // Scaling all four parts lowers the opacity but leaves the plain colour as it was.
    for (glm::vec4& p : m_pixels) p *= k;
}

}  // namespace assetgen
