/*
 * Turns a line of UTF-8 text into a size or a white texture with the glyph shapes in its alpha.
 * MetricsFor scales the font's vertical measures and Advance walks the line with a pen; Measure
 * and Rasterize both build on these two, so layout and drawing agree. Without a usable font,
 * m_font stays null and the public methods go to m_fallback.
 */
#include "engine/backend/web/StbTextRasterizer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <stb/stb_truetype.h>

#include "engine/core/Log.h"

namespace engine {

StbTextRasterizer::StbTextRasterizer(const std::filesystem::path& fontFile) {
    std::ifstream in(fontFile, std::ios::binary);
    m_fontData.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty file and an unknown font format both give -1, which keeps stbtt_InitFont from
    // running on them.
    const int offset = m_fontData.empty() ? -1 : stbtt_GetFontOffsetForIndex(m_fontData.data(), 0);
    auto font = std::make_unique<stbtt_fontinfo>();
    if (offset >= 0 && stbtt_InitFont(font.get(), m_fontData.data(), offset)) {
        // The font info points into m_fontData, so those bytes must stay unchanged for as long as
        // m_font is used.
        m_font = std::move(font);
    } else {
        Log::Error("Text: cannot read the font " + fontFile.string() + "; text is measured but not drawn");
    }
}

// Defined here because stbtt_fontinfo is only declared in the header, and unique_ptr needs the
// full type to delete it.
StbTextRasterizer::~StbTextRasterizer() = default;

// Needs a loaded font: callers check m_font first.
StbTextRasterizer::Metrics StbTextRasterizer::MetricsFor(int pixelSize) const {
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(m_font.get(), &ascent, &descent, &lineGap);
    Metrics metrics;
    // pixelSize is the size of the em square, not the distance from ascent to descent.
    metrics.scale = stbtt_ScaleForMappingEmToPixels(m_font.get(), static_cast<float>(pixelSize));
    metrics.ascent = static_cast<int>(std::ceil(ascent * metrics.scale));
    // descent is negative below the baseline, so subtracting it adds. At scale 1/128, ascent 1900
    // gives 15 and descent -500 gives -4, so height is 19; with a lineGap of 100, lineSkip is
    // 2500/128, rounded to 20.
    metrics.height = metrics.ascent - static_cast<int>(std::floor(descent * metrics.scale));
    metrics.lineSkip = static_cast<int>(std::lround((ascent - descent + lineGap) * metrics.scale));
    return metrics;
}

float StbTextRasterizer::Advance(const Metrics& metrics, std::string_view line, std::vector<std::pair<int, float>>* glyphs) const {
    float pen = 0.0f;
    int previous = 0;
    for (std::size_t i = 0; i < line.size();) {
        // NextCodePoint moves i past the character it reads, which is why the loop has no
        // increment.
        const int glyph = stbtt_FindGlyphIndex(m_font.get(), static_cast<int>(NextCodePoint(line, i)));
        // Kerning moves the pen before the glyph's position is recorded. Glyph 0, the font's
        // missing glyph, also counts as no previous glyph.
        if (previous) pen += metrics.scale * stbtt_GetGlyphKernAdvance(m_font.get(), previous, glyph);
        if (glyphs) glyphs->emplace_back(glyph, pen);
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(m_font.get(), glyph, &advance, &bearing);
        pen += metrics.scale * advance;
        previous = glyph;
    }
    return pen;
}

glm::vec2 StbTextRasterizer::Measure(const FontRequest& request, std::string_view line) {
    if (!m_font) return m_fallback.Measure(request, line);
    const Metrics metrics = MetricsFor(request.pixelSize);
    return {std::ceil(Advance(metrics, line, nullptr)), static_cast<float>(metrics.height)};
}

float StbTextRasterizer::LineHeight(const FontRequest& request) {
    return m_font ? static_cast<float>(MetricsFor(request.pixelSize).lineSkip) : m_fallback.LineHeight(request);
}

std::shared_ptr<Texture> StbTextRasterizer::Rasterize(const FontRequest& request, std::string_view line) {
    if (!m_font || line.empty()) return m_fallback.Rasterize(request, line);
    // The separator keeps size and text apart: without it, size 1 with "23" and size 12 with "3"
    // would share a key.
    std::string key = std::to_string(request.pixelSize) + '\x1f' + std::string(line);
    if (auto found = m_lines.find(key); found != m_lines.end()) return found->second;

    const Metrics metrics = MetricsFor(request.pixelSize);
    std::vector<std::pair<int, float>> glyphs;
    const int width = std::max(1, static_cast<int>(std::ceil(Advance(metrics, line, &glyphs))));
    const int height = std::max(1, metrics.height);
    std::vector<unsigned char> coverage(static_cast<std::size_t>(width) * height);
    std::vector<unsigned char> glyphPixels;
    for (const auto& [glyph, pen] : glyphs) {
        // The pen's fraction goes into the glyph's shape and its whole part into the position: a
        // pen of 10.25 draws at column 10 with a shift of 0.25.
        const float shift = pen - std::floor(pen);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBoxSubpixel(m_font.get(), glyph, metrics.scale, metrics.scale, shift, 0.0f, &x0, &y0, &x1, &y1);
        const int w = x1 - x0, h = y1 - y0;
        // A space has no pixels, but Advance has already counted its width.
        if (w <= 0 || h <= 0) continue;
        glyphPixels.assign(static_cast<std::size_t>(w) * h, 0);
        stbtt_MakeGlyphBitmapSubpixel(m_font.get(), glyphPixels.data(), w, h, w, metrics.scale, metrics.scale, shift, 0.0f, glyph);
        // Overlapping glyphs keep the stronger coverage; what falls outside the line is cut.
        const int left = static_cast<int>(std::floor(pen)) + x0, top = metrics.ascent + y0;
        for (int y = std::max(0, -top); y < h && top + y < height; ++y)
            for (int x = std::max(0, -left); x < w && left + x < width; ++x) {
                unsigned char& target = coverage[static_cast<std::size_t>(top + y) * width + left + x];
                target = std::max(target, glyphPixels[static_cast<std::size_t>(y) * w + x]);
            }
    }
    std::vector<std::uint8_t> rgba(coverage.size() * 4, 255);
    for (std::size_t i = 0; i < coverage.size(); ++i) rgba[i * 4 + 3] = coverage[i];
    auto texture = std::make_shared<Texture>(glm::ivec2(width, height), std::move(rgba));
    // Textures still held by callers outlive this, since the cache only shares ownership.
    if (m_lines.size() >= MAX_CACHED_LINES) m_lines.clear();
    m_lines.emplace(std::move(key), texture);
    return texture;
}

}  // namespace engine
