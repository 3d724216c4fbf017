/*
 * Keeps one SDL texture per engine texture id, together with the revision it was made from and the
 * frame it was last asked for. Get makes or remakes the copy through Create, and EndFrame moves
 * the frame counter on and frees stale copies. The renderer must outlive the cache, because the
 * destructor still destroys textures that belong to it.
 */
#include "engine/backend/sdl/TextureCache.h"

#include "engine/backend/sdl/PictureFile.h"
#include "engine/core/Log.h"

namespace engine {

TextureCache::~TextureCache() {
    for (auto& [id, entry] : m_entries)
        if (entry.sdl) SDL_DestroyTexture(entry.sdl);
}

SDL_Texture* TextureCache::Create(const Texture& texture) {
    SDL_Texture* sdl = nullptr;
    if (texture.isRenderTarget()) {
        sdl = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, texture.width(), texture.height());
    } else if (texture.HasPixels()) {
        sdl = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width(), texture.height());
        if (sdl) SDL_UpdateTexture(sdl, nullptr, texture.pixels().data(), texture.width() * 4);
    } else if (!texture.sourceFile().empty()) {
        sdl = LoadPictureTexture(m_renderer, texture.sourceFile());
    } else {
        return nullptr;  // a texture made without pixels (measured text, headless pictures)
    }
    if (!sdl && (texture.isRenderTarget() || texture.HasPixels()))
        Log::Error(std::string("Texture: cannot create a texture: ") + SDL_GetError());
    if (sdl) SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    return sdl;
}

SDL_Texture* TextureCache::Get(const Texture& texture) {
    auto [it, inserted] = m_entries.try_emplace(texture.id());
    Entry& entry = it->second;
    entry.lastUsed = m_frame;
    // A failed Create is stored as null as well, so it is neither retried nor logged on each draw,
    // but only after a new revision or a release.
    if (inserted) {
        entry.sdl = Create(texture);
        entry.revision = texture.revision();
    } else if (entry.revision != texture.revision()) {
        if (entry.sdl) SDL_DestroyTexture(entry.sdl);
        entry.sdl = Create(texture);
        entry.revision = texture.revision();
    }
    return entry.sdl;
}

void TextureCache::EndFrame() {
    ++m_frame;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // With lastUsed 10 the entry survives at m_frame 610 (difference 600) and goes at 611.
        if (m_frame - it->second.lastUsed > RELEASE_AFTER_FRAMES) {
            if (it->second.sdl) SDL_DestroyTexture(it->second.sdl);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
