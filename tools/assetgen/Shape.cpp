/*
 * Builds shapes as closures that return a signed distance for a point, each paired with a box
 * computed at the same time. Primitives capture their numbers, and combinators capture copies of
 * their input shapes, so a result stays valid after its inputs are gone. Moves, turns and scalings
 * work backwards: they map the queried point into the original shape's space and ask that shape,
 * while the box is mapped forwards.
 */
#include "tools/assetgen/Shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace assetgen {

namespace {

glm::vec2 RotatePoint(glm::vec2 p, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

Box RotatedBounds(const Box& b, float radians, glm::vec2 pivot) {
    // The box starts inside out so that the first corner replaces both limits.
    Box out{glm::vec2(1e9f), glm::vec2(-1e9f)};
    const glm::vec2 corners[4] = {b.min, {b.max.x, b.min.y}, b.max, {b.min.x, b.max.y}};
    for (glm::vec2 c : corners) {
        const glm::vec2 r = pivot + RotatePoint(c - pivot, radians);
        out.min = glm::min(out.min, r);
        out.max = glm::max(out.max, r);
    }
    return out;
}

}  // namespace

Shape Circle(glm::vec2 center, float radius) {
    return {[=](glm::vec2 p) { return glm::length(p - center) - radius; }, {center - radius, center + radius}};
}

Shape Ellipse(glm::vec2 center, glm::vec2 radii) {
    // The usual first-order estimate: exact on the axes, close enough everywhere for anti-aliasing.
    return {[=](glm::vec2 p) {
                const glm::vec2 q = p - center;
                const float k0 = glm::length(q / radii);
                const float k1 = glm::length(q / (radii * radii));
                // At the centre both lengths are zero and the formula would divide by zero; the
                // nearest edge there is the smaller radius away.
                if (k1 < 1e-6f) return -std::min(radii.x, radii.y);
                return k0 * (k0 - 1.0f) / k1;
            },
            {center - radii, center + radii}};
}

Shape RoundedBox(glm::vec2 center, glm::vec2 halfSize, float cornerRadius) {
    return {[=](glm::vec2 p) {
                // q is measured from an inner box shrunk by the corner radius, which should not
                // exceed the smaller half size. For half size (10, 5), radius 2 and a point 10 to
                // the right, q is (2, -3) and the result is 2 + 0 - 2 = 0, on the edge.
                const glm::vec2 q = glm::abs(p - center) - halfSize + cornerRadius;
                return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
            },
            {center - halfSize, center + halfSize}};
}

Shape Capsule(glm::vec2 a, glm::vec2 b, float radius) {
    return {[=](glm::vec2 p) {
                const glm::vec2 pa = p - a, ba = b - a;
                const float len2 = glm::dot(ba, ba);
                // h is the nearest position along the segment, held between the ends to give the
                // round caps. When a equals b it stays 0 and the capsule becomes a circle.
                const float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
                return glm::length(pa - ba * h) - radius;
            },
            {glm::min(a, b) - radius, glm::max(a, b) + radius}};
}

Shape Polygon(std::vector<glm::vec2> points) {
    // The box is taken before the points are moved into the closure. At least one point is
    // required, and neighbouring points must differ because the squared edge length is a divisor
    // below.
    Box bounds{points.front(), points.front()};
    for (glm::vec2 p : points) bounds = bounds.Union({p, p});
    return {[pts = std::move(points)](glm::vec2 p) {
                // Distances stay squared through the loop, so one square root at the end is
                // enough.
                float d = glm::dot(p - pts[0], p - pts[0]);
                bool inside = false;
                for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    const glm::vec2 e = pts[j] - pts[i], w = p - pts[i];
                    const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
                    d = std::min(d, glm::dot(b, b));
                    // Even-odd test: each edge crossed by a ray towards +x flips the side. The
                    // first condition also rules out horizontal edges, which keeps the division
                    // from hitting zero.
                    if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
                        p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                        inside = !inside;
                }
                return (inside ? -1.0f : 1.0f) * std::sqrt(d);
            },
            bounds};
}

Shape Star(glm::vec2 center, int points, float outer, float inner, float rotation) {
    std::vector<glm::vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        // The quarter turn subtracted puts the first tip at the top, since y grows downwards. Five
        // points give ten vertices 36 degrees apart, tips and notches in turn.
        const float a = rotation + static_cast<float>(i) * 3.14159265f / static_cast<float>(points) - 1.5707963f;
        const float r = (i % 2 == 0) ? outer : inner;
        pts.push_back(center + glm::vec2(std::cos(a), std::sin(a)) * r);
    }
    return Polygon(std::move(pts));
}

Shape Ring(glm::vec2 center, float radius, float halfWidth) {
    return {[=](glm::vec2 p) { return std::abs(glm::length(p - center) - radius) - halfWidth; },
            {center - radius - halfWidth, center + radius + halfWidth}};
}

Shape Union(const Shape& a, const Shape& b) {
    return {[a, b](glm::vec2 p) { return std::min(a(p), b(p)); }, a.bounds.Union(b.bounds)};
}

Shape SmoothUnion(const Shape& a, const Shape& b, float k) {
    return {[a, b, k](glm::vec2 p) {
                const float da = a(p), db = b(p);
                // When the distances differ by k or more, h reaches 0 or 1 and this is a plain
                // union. In between the surface swells, at most by k / 4: with k = 0.08 and both
                // distances 0.01, the result is 0.01 - 0.02 = -0.01, already inside. k must not be
                // zero.
                const float h = std::clamp(0.5f + 0.5f * (db - da) / k, 0.0f, 1.0f);
                return db + (da - db) * h - k * h * (1.0f - h);
            },
            a.bounds.Union(b.bounds)};
}

Shape Subtract(const Shape& a, const Shape& b) {
    // Cutting never adds area, so the box of a is enough.
    return {[a, b](glm::vec2 p) { return std::max(a(p), -b(p)); }, a.bounds};
}

Shape Intersect(const Shape& a, const Shape& b) {
    // Boxes that do not meet give a minimum above the maximum.
    Box box{glm::max(a.bounds.min, b.bounds.min), glm::min(a.bounds.max, b.bounds.max)};
    return {[a, b](glm::vec2 p) { return std::max(a(p), b(p)); }, box};
}

Shape Offset(const Shape& s, float r) {
    // Shrinking keeps the old box, which is larger than needed but still encloses the shape.
    return {[s, r](glm::vec2 p) { return s(p) - r; }, s.bounds.Grow(std::max(r, 0.0f))};
}

Shape Outline(const Shape& s, float halfWidth) {
    return {[s, halfWidth](glm::vec2 p) { return std::abs(s(p)) - halfWidth; }, s.bounds.Grow(halfWidth)};
}

Shape Translate(const Shape& s, glm::vec2 by) {
    return {[s, by](glm::vec2 p) { return s(p - by); }, {s.bounds.min + by, s.bounds.max + by}};
}

Shape Rotate(const Shape& s, float radians, glm::vec2 pivot) {
    // The box encloses the turned corners of the old box, so it can be looser than the shape: a
    // square of half side 1 turned by 45 degrees gets a half side of about 1.41.
    return {[s, radians, pivot](glm::vec2 p) { return s(pivot + RotatePoint(p - pivot, -radians)); },
            RotatedBounds(s.bounds, radians, pivot)};
}

Shape Scale(const Shape& s, float k, glm::vec2 pivot) {
    // Multiplying by k turns the answer back into a distance in the outer space; without it soft
    // edges and outlines would change width with the scale. k must be positive, or the box would
    // turn inside out.
    return {[s, k, pivot](glm::vec2 p) { return s(pivot + (p - pivot) / k) * k; },
            {pivot + (s.bounds.min - pivot) * k, pivot + (s.bounds.max - pivot) * k}};
}

Shape MirrorX(const Shape& s, float axis) {
    // Mirroring swaps the sides: around axis 0, a box from 1 to 3 becomes -3 to -1.
    return {[s, axis](glm::vec2 p) { return s({2.0f * axis - p.x, p.y}); },
            {{2.0f * axis - s.bounds.max.x, s.bounds.min.y}, {2.0f * axis - s.bounds.min.x, s.bounds.max.y}}};
}

}  // namespace assetgen

namespace assetgen {

Shape Heart(glm::vec2 c, float s) {
    // Each lobe reaches 0.48 + 0.52 = 1 from the middle, which makes s the half width. The lobes
    // overlap slightly at the centre, and the blend below softens their joins with the triangle.
    const Shape lobes = Union(Circle(c + glm::vec2(-0.48f, -0.22f) * s, 0.52f * s), Circle(c + glm::vec2(0.48f, -0.22f) * s, 0.52f * s));
    const Shape point = Polygon({c + glm::vec2(-0.96f, -0.08f) * s, c + glm::vec2(0.96f, -0.08f) * s, c + glm::vec2(0.0f, 0.95f) * s});
    return SmoothUnion(lobes, point, 0.08f * s);
}

}  // namespace assetgen
