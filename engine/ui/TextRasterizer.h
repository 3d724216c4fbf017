#pragma once
// TextRasterizer: measures and draws strings for Text. The desktop backend installs one on
// SDL2_ttf (the font fontconfig finds); without it an approximate one measures by character
// classes and makes textures without pixels, so layout works headless.
//
// Rasterize gives white glyphs on clear pixels (the vertex colour tints them); results are cached
// by the rasterizer, so a string drawn every frame is rasterised once.
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace engine {

struct FontRequest {
    std::string font;    // a family name for fontconfig; empty: the game's default font
    int pixelSize = 14;
    friend bool operator==(const FontRequest&, const FontRequest&) = default;
};

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    // Width and height in pixels of one line of text.
    virtual glm::vec2 Measure(const FontRequest& font, std::string_view line) = 0;
    // Distance between baselines in pixels.
    virtual float LineHeight(const FontRequest& font) = 0;
    // One line drawn white on clear; never null (an empty line gives a 1 × 1 clear texture).
    virtual std::shared_ptr<Texture> Rasterize(const FontRequest& font, std::string_view line) = 0;

    // The rasterizer in use (the approximate one until a backend installs another).
    static TextRasterizer& Current();
    // Installs a rasterizer (nullptr: back to the approximate one). The caller keeps it alive.
    static void Install(TextRasterizer* rasterizer);
};

// Headless measuring: Latin characters half an em wide, wide (CJK) characters one em.
class ApproximateTextRasterizer final : public TextRasterizer {
public:
    glm::vec2 Measure(const FontRequest& font, std::string_view line) override;
    float LineHeight(const FontRequest& font) override { return static_cast<float>(font.pixelSize) * 1.25f; }
    std::shared_ptr<Texture> Rasterize(const FontRequest& font, std::string_view line) override;
};

// Decodes one UTF-8 code point at position i (advancing it); malformed bytes read as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& i);
// Characters drawn a full em wide and breakable anywhere (kana, hanzi, full-width forms).
bool IsWideCharacter(char32_t c);

}  // namespace engine
