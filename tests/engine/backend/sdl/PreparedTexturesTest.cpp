// The software renderer's prepared copies: a picture drawn as it is (its own size, untinted, not
// flipped) is never copied, only classified, so a full-screen floor is not held twice; a scaled or
// tinted one is copied once it is asked for in two frames running, and counted in the budget.
#include <gtest/gtest.h>

#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/PreparedTextures.h"

using engine::PreparedTextures;

namespace {

class Prepared : public ::testing::Test {
protected:
    // A 16 × 16 picture of one colour.
    SDL_Texture* Picture(Uint32 argb) {
        SDL_Texture* texture = SDL_CreateTexture(target.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 16, 16);
        std::vector<Uint32> pixels(16 * 16, argb);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), 16 * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return texture;
    }
    // Asked for in two frames running, as a picture drawn frame after frame is.
    PreparedTextures::Prepared Twice(const PreparedTextures::Request& request) {
        textures.Get(request);
        textures.EndFrame();
        return textures.Get(request);
    }

    // Outlives the copies (members go in reverse order); the renderer takes its textures with it.
    struct Target {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ~Target() {
            SDL_DestroyRenderer(renderer);
            SDL_FreeSurface(surface);
        }
    } target;
    PreparedTextures textures{target.renderer};
};

TEST_F(Prepared, APictureDrawnAsItIsIsClassifiedNotCopied) {
    const struct {
        const char* name;
        Uint32 argb;
        bool clear;
        SDL_BlendMode blend;
    } cases[] = {
        {"opaque: drawn without blending", 0xFF2040A0u, false, SDL_BLENDMODE_NONE},
        {"see-through: blended", 0x802040A0u, false, SDL_BLENDMODE_BLEND},
        {"clear: not drawn", 0x00000000u, true, SDL_BLENDMODE_BLEND},
    };
    for (const auto& c : cases) {
        SDL_Texture* source = Picture(c.argb);
        PreparedTextures::Prepared got = Twice({source, reinterpret_cast<std::uintptr_t>(source), {0, 0, 0, 0}, 16, 16, engine::Color32(255)});
        EXPECT_EQ(got.clear, c.clear) << c.name;
        if (!c.clear) EXPECT_EQ(got.texture, source) << c.name;
        EXPECT_EQ(got.blend, c.blend) << c.name;
        EXPECT_FALSE(got.owned) << c.name;
    }
    EXPECT_EQ(textures.bytes(), 0u);
}

TEST_F(Prepared, AScaledOrTintedPictureIsCopiedAndCounted) {
    SDL_Texture* source = Picture(0xFF2040A0u);
    const std::uint64_t key = reinterpret_cast<std::uintptr_t>(source);
    PreparedTextures::Prepared scaled = Twice({source, key, {0, 0, 0, 0}, 32, 32, engine::Color32(255)});
    EXPECT_TRUE(scaled.owned);
    EXPECT_NE(scaled.texture, source);
    EXPECT_EQ(textures.bytes(), 32u * 32u * 4u);
    PreparedTextures::Prepared tinted = Twice({source, key, {0, 0, 0, 0}, 16, 16, engine::Color32(128, 128, 128, 255)});
    EXPECT_TRUE(tinted.owned);
    EXPECT_EQ(tinted.blend, SDL_BLENDMODE_NONE);  // still opaque
    PreparedTextures::Prepared part = Twice({source, key, {0, 0, 8, 8}, 8, 8, engine::Color32(255)});
    EXPECT_TRUE(part.owned) << "a part of an atlas is drawn from a copy of its own";
    EXPECT_EQ(textures.bytes(), (32u * 32u + 16u * 16u + 8u * 8u) * 4u);
}

}  // namespace
