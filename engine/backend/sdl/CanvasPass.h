#pragma once
// CanvasPass: draws every canvas after the cameras, unlit, lowest sorting order first; each
// graphic's mesh (after its mesh effects) goes through its canvas to the screen. Quads that share
// a texture in a row (an atlas, a string) go out in one draw call.
#include <SDL.h>

#include "engine/backend/sdl/TextureCache.h"
#include "engine/ui/Canvas.h"

namespace engine {

class CanvasPass {
public:
    CanvasPass(SDL_Renderer* renderer, TextureCache& textures) : m_renderer(renderer), m_textures(textures) {}

    // Draws the canvases into area (pixels of the current target, y down).
    void Draw(const SDL_Rect& area);
    int lastDrawCalls() const { return m_drawCalls; }

private:
    SDL_Renderer* m_renderer;
    TextureCache& m_textures;
    int m_drawCalls = 0;
};

}  // namespace engine
