#pragma once
// StbTextRasterizer: text through stb_truetype with one font file, whatever family is asked for
// (the web build ships WenQuanYi Micro Hei: Latin, kana and hanzi in one font; a .ttc, face 0).
// Lines are drawn white on clear and cached; the cache is emptied when it passes MAX_CACHED_LINES.
// Without the font file it measures approximately and draws nothing, with one log line.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/TextRasterizer.h"

struct stbtt_fontinfo;

namespace engine {

class StbTextRasterizer final : public TextRasterizer {
public:
    explicit StbTextRasterizer(const std::filesystem::path& fontFile);
    ~StbTextRasterizer() override;

    glm::vec2 Measure(const FontRequest& font, std::string_view line) override;
    float LineHeight(const FontRequest& font) override;
    std::shared_ptr<Texture> Rasterize(const FontRequest& font, std::string_view line) override;

    static constexpr std::size_t MAX_CACHED_LINES = 1024;

private:
    struct Metrics {
        float scale = 0.0f;
        int ascent = 0;   // pixels above the baseline
        int height = 0;   // ascent plus descent
        int lineSkip = 0;
    };
    Metrics MetricsFor(int pixelSize) const;
    // Pen positions of each glyph and the line's width, in pixels.
    float Advance(const Metrics& metrics, std::string_view line, std::vector<std::pair<int, float>>* glyphs) const;

    std::vector<unsigned char> m_fontData;
    std::unique_ptr<stbtt_fontinfo> m_font;
    std::unordered_map<std::string, std::shared_ptr<Texture>> m_lines;
    ApproximateTextRasterizer m_fallback;
};

}  // namespace engine
