/*
 * Turns lines of text into textures in three cached steps: family name to font file, family and
 * pixel size to open font, and finished line to texture. Measure, LineHeight and Rasterize all go
 * through Open, which asks Locate for the file. Where no font can be opened, they hand the request
 * to the approximate rasterizer. Failed lookups are cached like successful ones.
 */
#include "engine/backend/sdl/TtfTextRasterizer.h"

#include <cstring>

#include <fontconfig/fontconfig.h>

#include "engine/core/Log.h"

namespace engine {

std::optional<std::pair<std::string, int>> FindFontFile(const std::string& family) {
    // A configuration of our own, released after the lookup (the library's shared one is never freed).
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* pattern = config ? FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str())) : nullptr;
    std::optional<std::pair<std::string, int>> found;
    if (pattern) {
        // Both substitutions must come before FcFontMatch: they add the configuration's aliases
        // and the default values the matching relies on. The match is the nearest font, so it can
        // belong to another family than the one asked for.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
            FcChar8* file = nullptr;
            int index = 0;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
                FcPatternGetInteger(match, FC_INDEX, 0, &index);
                // The file name belongs to the match, so it is copied before the match is
                // destroyed. The index stays 0 when the pattern has none.
                found = std::make_pair(std::string(reinterpret_cast<const char*>(file)), index);
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    if (config) FcConfigDestroy(config);
    return found;
}

TtfTextRasterizer::TtfTextRasterizer(std::string defaultFamily) : m_defaultFamily(std::move(defaultFamily)) {
    if (!TTF_WasInit() && TTF_Init() != 0) Log::Error(std::string("Text: SDL2_ttf did not start: ") + TTF_GetError());
}

TtfTextRasterizer::~TtfTextRasterizer() {
    for (auto& [key, font] : m_fonts)
        if (font) TTF_CloseFont(font);
}

const TtfTextRasterizer::FontFile* TtfTextRasterizer::Locate(const std::string& family) {
    // The empty entry goes in before the lookup, so a family without a font is searched for and
    // logged once. The pointer returned stays valid because a std::map does not move its entries.
    auto [it, inserted] = m_files.try_emplace(family);
    if (inserted) {
        if (auto found = FindFontFile(family)) {
            it->second = FontFile{found->first, found->second};
        } else {
            Log::Error("Text: fontconfig finds no font for \"" + family + "\"; text is measured but not drawn");
        }
    }
    return it->second ? &*it->second : nullptr;
}

TTF_Font* TtfTextRasterizer::Open(const FontRequest& request) {
    const std::string& family = request.font.empty() ? m_defaultFamily : request.font;
    auto key = std::make_pair(family, request.pixelSize);
    // Null is stored first and stays there if the font cannot be located or opened, so later calls
    // return at once and use the fallback without another log line.
    auto [it, inserted] = m_fonts.try_emplace(key, nullptr);
    if (!inserted) return it->second;
    const FontFile* file = Locate(family);
    if (!file) return nullptr;
    it->second = TTF_OpenFontIndex(file->path.c_str(), request.pixelSize, file->index);
    if (!it->second) Log::Error("Text: cannot open " + file->path + ": " + TTF_GetError());
    return it->second;
}

glm::vec2 TtfTextRasterizer::Measure(const FontRequest& request, std::string_view line) {
    TTF_Font* font = Open(request);
    if (!font) return m_fallback.Measure(request, line);
    int width = 0, height = 0;
    // SDL2_ttf wants a terminated string, which a string_view does not promise.
    std::string text(line);
    TTF_SizeUTF8(font, text.c_str(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

float TtfTextRasterizer::LineHeight(const FontRequest& request) {
    TTF_Font* font = Open(request);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : m_fallback.LineHeight(request);
}

std::shared_ptr<Texture> TtfTextRasterizer::Rasterize(const FontRequest& request, std::string_view line) {
    // The separator keeps the fields apart: without it, size 1 with line "23" and size 12 with
    // line "3" would both end in "123". An empty font name becomes the default family, so both
    // spellings share one entry.
    LineKey key = (request.font.empty() ? m_defaultFamily : request.font) + '\x1f' + std::to_string(request.pixelSize) + '\x1f' +
                  std::string(line);
    if (auto found = m_lineIndex.find(key); found != m_lineIndex.end()) {
        // splice moves the node to the front without invalidating iterators, so m_lineIndex needs
        // no update.
        m_lines.splice(m_lines.begin(), m_lines, found->second);
        return found->second->second;
    }
    std::shared_ptr<Texture> texture;
    TTF_Font* font = Open(request);
    std::string text(line);
    // Rendered in white, with the glyph shapes in the alpha channel. An empty line, like a missing
    // font, leaves this null and takes the fallback below.
    SDL_Surface* rendered = font && !text.empty() ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    SDL_Surface* rgba = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rgba) {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
        SDL_LockSurface(rgba);
        // Copied row by row because a surface's pitch can be larger than width * 4, while the
        // texture's pixels are tightly packed.
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(&pixels[static_cast<std::size_t>(y) * rgba->w * 4], static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                        static_cast<std::size_t>(rgba->w) * 4);
        SDL_UnlockSurface(rgba);
        texture = std::make_shared<Texture>(glm::ivec2(rgba->w, rgba->h), std::move(pixels));
    } else {
        texture = m_fallback.Rasterize(request, line);
    }
    if (rgba) SDL_FreeSurface(rgba);
    if (rendered) SDL_FreeSurface(rendered);

    m_lines.emplace_front(key, texture);
    m_lineIndex[key] = m_lines.begin();
    if (m_lines.size() > MAX_CACHED_LINES) {
        // The index entry goes first, since its key is read from the list node that pop_back
        // destroys. A caller that still holds the dropped texture keeps it alive through its
        // shared_ptr.
        m_lineIndex.erase(m_lines.back().first);
        m_lines.pop_back();
    }
    return texture;
}

}  // namespace engine
