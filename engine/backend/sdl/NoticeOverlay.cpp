/*
 * Holds one message and its end time on SDL's millisecond clock. Show replaces any earlier message
 * and restarts the time; Draw does nothing once it has run out.
 */
#include "engine/backend/sdl/NoticeOverlay.h"

#include <algorithm>

#include "engine/backend/sdl/TextureCache.h"
#include "engine/ui/TextRasterizer.h"

namespace engine {

void NoticeOverlay::Show(std::string text) {
    m_text = std::move(text);
    m_until = SDL_GetTicks64() + SHOW_MILLISECONDS;
}

void NoticeOverlay::Draw(SDL_Renderer* renderer, TextureCache& textures, TextRasterizer& text, const SDL_Rect& area) {
    if (m_text.empty() || SDL_GetTicks64() >= m_until) return;
    // An area 1080 high gives 22 pixels; small areas stop at 12.
    const int pixelSize = std::max(12, area.h / 48);
    std::shared_ptr<Texture> line = text.Rasterize({"", pixelSize}, m_text);
    SDL_Texture* texture = line ? textures.Get(*line) : nullptr;
    if (!texture) return;
    const int margin = pixelSize / 2;
    // Four margins are kept back: two for the box's padding and two for the gap beside it.
    float scale = std::min(1.0f, static_cast<float>(area.w - 4 * margin) / static_cast<float>(std::max(1, line->width())));
    SDL_Rect place{0, 0, static_cast<int>(line->width() * scale), static_cast<int>(line->height() * scale)};
    place.x = area.x + (area.w - place.w) / 2;
    place.y = area.y + area.h - place.h - 3 * margin;
    SDL_Rect box{place.x - margin, place.y - margin, place.w + 2 * margin, place.h + 2 * margin};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 200);
    SDL_RenderFillRect(renderer, &box);
    // Colour and alpha modulation stay on a texture between draws, so both are reset before the
    // copy.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderCopy(renderer, texture, nullptr, &place);
}

}  // namespace engine
