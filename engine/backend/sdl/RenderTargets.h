#pragma once
// RenderTargets: scratch target textures by purpose, kept between frames and remade when the
// size they are asked for changes.
#include <map>

#include <SDL.h>

namespace engine {

class RenderTargets {
public:
    enum class Purpose { Camera, Layer, LightMap, Capture };

    explicit RenderTargets(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~RenderTargets();
    RenderTargets(const RenderTargets&) = delete;
    RenderTargets& operator=(const RenderTargets&) = delete;

    // A target of exactly this size (contents undefined); nullptr when SDL cannot make one.
    SDL_Texture* Get(Purpose purpose, int width, int height);
    // A target at least this size, to be used in its top-left corner: it only grows, so a region
    // that changes size every frame does not make a new texture every frame.
    SDL_Texture* GetAtLeast(Purpose purpose, int width, int height);

private:
    struct Target {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    SDL_Renderer* m_renderer;
    std::map<Purpose, Target> m_targets;
};

// Clears the current target's rectangle to a colour, whatever was there (SDL_RenderClear ignores viewports).
void FillRect(SDL_Renderer* renderer, const SDL_Rect* rect, SDL_Color color);

}  // namespace engine
