// A float RGBA picture (premultiplied inside) and the few ways the painters put colour on it.
// Shapes are given in a unit space that a Frame maps to pixels, so a painter can draw the same ghost
// at any size.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "tools/assetgen/Color.h"
#include "tools/assetgen/Shape.h"

namespace assetgen {

// Unit space to pixels: pixel = origin + p × scale (y grows downwards, as in the picture).
struct Frame {
    glm::vec2 origin{0.0f};
    float scale = 1.0f;
    static Frame Pixels() { return {}; }
    // Unit space [-1, 1] in both axes fills a size × size picture.
    static Frame Centered(int size) { return {glm::vec2(size * 0.5f), size * 0.5f}; }
};

// Colour per point of unit space (straight alpha). A plain colour converts to one.
struct Paint {
    std::function<Color(glm::vec2)> at;
    Paint(Color c) : at([c](glm::vec2) { return c; }) {}  // NOLINT: a colour is a paint
    explicit Paint(std::function<Color(glm::vec2)> f) : at(std::move(f)) {}
};

enum class Blend { Over, Add, Erase, Multiply };

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, Color fill = Color(0.0f));

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Premultiplied colour of a pixel.
    glm::vec4& At(int x, int y) { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }
    const glm::vec4& At(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }
    // Straight colour of a pixel.
    Color Straight(int x, int y) const;

    // Fills the shape with anti-aliased edges; feather widens the edge to that many pixels.
    void Fill(const Shape& shape, const Paint& paint, const Frame& frame, Blend blend = Blend::Over,
              float feather = 1.0f);
    // Paints every pixel (paint evaluated in the frame's unit space).
    void FillAll(const Paint& paint, const Frame& frame, Blend blend = Blend::Over);
    // Puts one pixel's colour (straight) with the given coverage.
    void Put(int x, int y, Color c, float coverage, Blend blend);

    // Three box passes: close to a gaussian of about this radius in pixels.
    void Blur(float radius);
    // Draws src with its top-left corner at (x, y), tinted, optionally scaled down by an integer factor.
    void Draw(const Canvas& src, int x, int y, Blend blend = Blend::Over, Color tint = Color(1.0f));
    // A copy reduced to width × height by averaging (for thumbnails and supersampled drawing).
    Canvas Resized(int width, int height) const;
    // Bilinear premultiplied sample at a pixel position (pixel centres at +0.5); outside is transparent.
    glm::vec4 Sample(glm::vec2 pixel) const;
    // The picture scaled by (sx, sy) around a pivot pixel, same size.
    Canvas Squashed(glm::vec2 scale, glm::vec2 pivot) const;
    // Multiplies every pixel's alpha (and colour, being premultiplied) by k.
    void Fade(float k);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<glm::vec4> m_pixels;
};

}  // namespace assetgen
