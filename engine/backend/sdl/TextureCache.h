#pragma once
// TextureCache: the SDL copy of each engine Texture, made on first use: uploaded from its pixels,
// read from its source file (PictureFile), or created as a render target. Uploaded again when the
// texture's pixels change; released when unused for a while.
#include <cstdint>
#include <unordered_map>

#include <SDL.h>

#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The SDL texture, or nullptr when the picture cannot be had (logged once).
    SDL_Texture* Get(const Texture& texture);
    // Ends a frame: textures unused for RELEASE_AFTER_FRAMES frames are released.
    void EndFrame();
    std::size_t size() const { return m_entries.size(); }

    static constexpr std::uint64_t RELEASE_AFTER_FRAMES = 600;

private:
    struct Entry {
        SDL_Texture* sdl = nullptr;
        std::uint64_t revision = 0;
        std::uint64_t lastUsed = 0;
    };
    SDL_Texture* Create(const Texture& texture);

    SDL_Renderer* m_renderer;
    std::unordered_map<std::uint64_t, Entry> m_entries;
    std::uint64_t m_frame = 0;
};

}  // namespace engine
