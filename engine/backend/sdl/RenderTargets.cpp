/*
 * Keeps one SDL texture per purpose and replaces it when the wanted size no longer fits, so a
 * pointer handed out earlier dies with that purpose's next change of size.
 */
#include "engine/backend/sdl/RenderTargets.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

RenderTargets::~RenderTargets() {
    for (auto& [purpose, target] : m_targets)
        if (target.texture) SDL_DestroyTexture(target.texture);
}

SDL_Texture* RenderTargets::Get(Purpose purpose, int width, int height) {
    Target& target = m_targets[purpose];
    if (target.texture && target.width == width && target.height == height) return target.texture;
    if (target.texture) SDL_DestroyTexture(target.texture);
    target = {SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height), width, height};
    // A failed entry holds a null texture, so the next call tries again.
    if (!target.texture) Log::Error(std::string("Renderer: cannot make a render target: ") + SDL_GetError());
    return target.texture;
}

SDL_Texture* RenderTargets::GetAtLeast(Purpose purpose, int width, int height) {
    Target& target = m_targets[purpose];
    if (target.texture && target.width >= width && target.height >= height) return target.texture;
    // Rounds up to a multiple of 64 and never shrinks a side: 100 becomes 128, but stays 256 if
    // the target is already that wide.
    auto grown = [](int have, int want) { return std::max(have, (want + 63) / 64 * 64); };
    return Get(purpose, grown(target.width, width), grown(target.height, height));
}

void FillRect(SDL_Renderer* renderer, const SDL_Rect* rect, SDL_Color color) {
    // Without blending, the colour's alpha is written as it is.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer, rect);
}

}  // namespace engine
