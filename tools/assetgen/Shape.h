// Shapes as signed distance functions (negative inside) with a bounding box, in whatever unit space
// the painter works in. Combinators keep the box, so a fill only visits the pixels it can touch.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace assetgen {

struct Box {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    Box Grow(float by) const { return {min - by, max + by}; }
    Box Union(const Box& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
};

struct Shape {
    std::function<float(glm::vec2)> distance;
    Box bounds;
    float operator()(glm::vec2 p) const { return distance(p); }
};

Shape Circle(glm::vec2 center, float radius);
Shape Ellipse(glm::vec2 center, glm::vec2 radii);
Shape RoundedBox(glm::vec2 center, glm::vec2 halfSize, float cornerRadius);
// A thick line from a to b with round caps.
Shape Capsule(glm::vec2 a, glm::vec2 b, float radius);
// A closed polygon (any winding).
Shape Polygon(std::vector<glm::vec2> points);
// A star of the given points; inner is the radius of the notches.
Shape Star(glm::vec2 center, int points, float outer, float inner, float rotation = 0.0f);
// The band of a circle's outline.
Shape Ring(glm::vec2 center, float radius, float halfWidth);

Shape Union(const Shape& a, const Shape& b);
// A union that melts the two shapes together over k units.
Shape SmoothUnion(const Shape& a, const Shape& b, float k);
Shape Subtract(const Shape& a, const Shape& b);
Shape Intersect(const Shape& a, const Shape& b);
// Grows (positive) or shrinks the shape by r.
Shape Offset(const Shape& s, float r);
// The band |d| < halfWidth around the outline.
Shape Outline(const Shape& s, float halfWidth);
// The shape moved by `by`.
Shape Translate(const Shape& s, glm::vec2 by);
// The shape turned by `radians` around `pivot`.
Shape Rotate(const Shape& s, float radians, glm::vec2 pivot);
// The shape scaled by k around `pivot`.
Shape Scale(const Shape& s, float k, glm::vec2 pivot);
// The shape mirrored left-right around x = axis.
Shape MirrorX(const Shape& s, float axis = 0.0f);

}  // namespace assetgen

namespace assetgen {

// A heart of the given half width, point down.
Shape Heart(glm::vec2 center, float size);

}  // namespace assetgen
