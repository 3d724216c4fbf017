#pragma once
// PreparedTextures: for the software renderer, copies of pictures already scaled to the size they
// are drawn at, tinted and flipped, so that drawing them is a plain 1:1 copy. SDL's software
// renderer scales and tints per pixel on every draw, which costs four to five times a plain copy;
// a ghost in the moonlight or a floor under the ambient light is drawn the same way frame after
// frame, so the work is done once. A copy is made when the same one was asked for in two frames
// running (a picture that changes size every frame, a growing pop-up, is never copied), and
// dropped when unused for a while or when the budget is full (least recently used first). A copy
// that came out wholly clear is not drawn at all (the clear middle of a frame), and a wholly
// opaque one is copied without blending. A picture drawn as it is (its own size, untinted, not
// flipped) is not copied: only whether it is clear or opaque is kept, and the picture itself drawn.
#include <array>
#include <cstdint>
#include <list>
#include <optional>
#include <unordered_map>

#include <SDL.h>
#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace engine {

class PreparedTextures {
public:
    explicit PreparedTextures(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~PreparedTextures();
    PreparedTextures(const PreparedTextures&) = delete;
    PreparedTextures& operator=(const PreparedTextures&) = delete;

    struct Request {
        SDL_Texture* source = nullptr;
        std::uint64_t sourceKey = 0;  // identity and revision of the source picture
        SDL_Rect part{0, 0, 0, 0};     // the pixels of the source drawn (w 0: all of it)
        int width = 0, height = 0;    // pixels it is drawn at
        Color32 tint{255};            // colour multiplied in (alpha too)
        bool flipX = false, flipY = false;
        bool operator==(const Request& o) const;
    };
    struct Prepared {
        SDL_Texture* texture = nullptr;  // nullptr: draw the source as asked (or nothing when clear)
        bool clear = false;              // nothing to draw
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        bool owned = false;              // texture is a copy of ours, not the source itself
    };
    // The prepared copy, if it is worth having yet. May switch the render target to make it, and
    // restores the target, viewport and clip rectangle afterwards.
    Prepared Get(const Request& request);
    void EndFrame();
    std::size_t bytes() const { return m_bytes; }

    // Room for two full 720x1280 floors and a few hundred ghosts and labels: copies past that are
    // mostly one pop-up's sizes, used for a frame or two.
    static constexpr std::size_t BUDGET_BYTES = 10u << 20;
    static constexpr std::size_t MAX_COPY_BYTES = BUDGET_BYTES / 2;
    static constexpr std::uint64_t RELEASE_AFTER_FRAMES = 300;
    static constexpr int MAX_MADE_PER_FRAME = 24;

    // Where a whole picture drawn on corners (top-left, top-right, bottom-right, bottom-left, y down)
    // lands: whole pixels and mirrorings; none unless the corners make an axis-aligned rectangle.
    struct Placement {
        SDL_Rect rect;
        bool flipX, flipY;
    };
    static std::optional<Placement> PlaceWhole(const std::array<glm::vec2, 4>& corners);
    // The whole pixels a rectangle (min, max; y down) covers, as the rasteriser fills them: each edge
    // rounded on its own, so pieces that share an edge meet without a gap or an overlap (rounding the
    // size instead left a one-pixel seam wherever two fractions rounded down).
    static SDL_Rect Snap(glm::vec2 min, glm::vec2 max);

private:
    struct KeyHash {
        std::size_t operator()(const Request& r) const;
    };
    struct Entry {
        Prepared prepared;
        std::uint64_t lastAsked = 0;
        std::list<Request>::iterator age;  // in m_ages, most recent first
    };
    Prepared Make(const Request& request);
    // Whether what was drawn into the current target is wholly clear, wholly opaque or neither.
    void Classify(const Request& request, Prepared& prepared);
    void Drop(std::unordered_map<Request, Entry, KeyHash>::iterator it);

    SDL_Renderer* m_renderer;
    std::unordered_map<Request, Entry, KeyHash> m_entries;
    std::list<Request> m_ages;
    std::size_t m_bytes = 0;
    std::uint64_t m_frame = 1;
    int m_madeThisFrame = 0;
};

}  // namespace engine
