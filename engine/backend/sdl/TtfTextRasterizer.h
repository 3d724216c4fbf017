#pragma once
// TtfTextRasterizer: text through SDL2_ttf with the font fontconfig finds for a family name
// (default "WenQuanYi Micro Hei": Latin, kana and hanzi in one font; a .ttc, so the face index
// comes from fontconfig too). Fonts are opened once per size; rendered lines are cached and the
// oldest dropped beyond MAX_CACHED_LINES. Without any usable font it measures approximately and
// draws nothing, with one log line.
#include <list>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <unordered_map>

#include <SDL_ttf.h>

#include "engine/ui/TextRasterizer.h"

namespace engine {

class TtfTextRasterizer final : public TextRasterizer {
public:
    explicit TtfTextRasterizer(std::string defaultFamily = "WenQuanYi Micro Hei");
    ~TtfTextRasterizer() override;

    glm::vec2 Measure(const FontRequest& font, std::string_view line) override;
    float LineHeight(const FontRequest& font) override;
    std::shared_ptr<Texture> Rasterize(const FontRequest& font, std::string_view line) override;

    std::size_t cachedLines() const { return m_lines.size(); }
    // A screen shows far fewer lines; each kept one holds its pixels here and in the renderer.
    static constexpr std::size_t MAX_CACHED_LINES = 256;

private:
    struct FontFile {
        std::string path;
        int index = 0;
    };
    TTF_Font* Open(const FontRequest& font);
    const FontFile* Locate(const std::string& family);

    std::string m_defaultFamily;
    std::map<std::string, std::optional<FontFile>> m_files;
    std::map<std::pair<std::string, int>, TTF_Font*> m_fonts;
    // Most recently used first.
    using LineKey = std::string;
    std::list<std::pair<LineKey, std::shared_ptr<Texture>>> m_lines;
    std::unordered_map<LineKey, decltype(m_lines)::iterator> m_lineIndex;
    ApproximateTextRasterizer m_fallback;
};

// The font file and face index fontconfig gives for a family name; none when nothing matches.
std::optional<std::pair<std::string, int>> FindFontFile(const std::string& family);

}  // namespace engine
