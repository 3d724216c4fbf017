/*
 * Measures text by character class and decodes UTF-8 for it. Current picks the installed
 * rasterizer or a built-in fallback, whose Rasterize sizes a texture from Measure, which walks the
 * line through NextCodePoint.
 */
#include "engine/ui/TextRasterizer.h"

#include <cmath>

namespace engine {
namespace {

TextRasterizer* s_installed = nullptr;

}  // namespace

TextRasterizer& TextRasterizer::Current() {
    static ApproximateTextRasterizer approximate;
    return s_installed ? *s_installed : approximate;
}

void TextRasterizer::Install(TextRasterizer* rasterizer) { s_installed = rasterizer; }

char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    unsigned char lead = byte(i);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // A bad lead byte or a sequence cut off by the end consumes one byte, so callers' loops still
    // advance.
    if (length == 0 || i + length > text.size()) {
        ++i;
        return U'\uFFFD';
    }
    // The mask strips the length bits: E2 82 AC starts as 2, then becomes 0x82 and finally 0x20AC.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return U'\uFFFD';
        }
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    return code;
}

bool IsWideCharacter(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0x20000 && c <= 0x2FFFF);
}

glm::vec2 ApproximateTextRasterizer::Measure(const FontRequest& font, std::string_view line) {
    float em = static_cast<float>(font.pixelSize), width = 0.0f;
    // At 20 pixels, "A" plus one kana gives 10 + 20 = 30.
    for (std::size_t i = 0; i < line.size();) width += IsWideCharacter(NextCodePoint(line, i)) ? em : em * 0.5f;
    return {std::ceil(width), std::ceil(LineHeight(font))};
}

std::shared_ptr<Texture> ApproximateTextRasterizer::Rasterize(const FontRequest& font, std::string_view line) {
    // An empty line measures zero wide; the clamp keeps each side at least one pixel.
    glm::vec2 size = glm::max(Measure(font, line), glm::vec2(1.0f));
    return std::make_shared<Texture>(glm::ivec2(size));
}

}  // namespace engine
