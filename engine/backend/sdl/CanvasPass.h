#pragma once
// CanvasPass: draws every canvas after the cameras, unlit, lowest sorting order first; each
// graphic's mesh (after its mesh effects) goes through its canvas to the screen. Quads that share
// a texture in a row (an atlas, a string) go out in one draw call. Particle effects inside a canvas
// are drawn over its graphics, in the canvas's space. On the software renderer, axis-aligned quads
// of one colour are drawn from prepared copies (PreparedTextures): scaled nine-slice pieces and
// tinted icons become plain copies, and clear pieces are not drawn at all.
#include <memory>

#include <SDL.h>

#include "engine/backend/sdl/PreparedTextures.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

class CanvasPass {
public:
    CanvasPass(SDL_Renderer* renderer, TextureCache& textures, std::shared_ptr<Texture> spark, PreparedTextures* prepared)
        : m_renderer(renderer), m_textures(textures), m_spark(std::move(spark)), m_prepared(prepared) {}

    // Draws the canvases into area (pixels of the current target, y down).
    void Draw(const SDL_Rect& area);
    int lastDrawCalls() const { return m_drawCalls; }

private:
    void DrawGraphic(const Canvas& canvas, Graphic& graphic, const SDL_Rect& area, class GeometryBatch& batch);
    void DrawSparks(const Canvas& canvas, const ParticleEffect& sparks, const SDL_Rect& area, class GeometryBatch& batch);

    SDL_Renderer* m_renderer;
    TextureCache& m_textures;
    std::shared_ptr<Texture> m_spark;
    PreparedTextures* m_prepared;
    int m_drawCalls = 0;
};

}  // namespace engine
