/*
 * Decides per request whether a drawn picture earns a copy, renders that copy once and hands it
 * back on later asks. Get records a new request and returns nothing for it; a prompt repeat goes
 * through Make, which draws into a fresh target texture and lets Classify read the result back.
 * Each entry in m_entries has one node in m_ages, ordered by last ask, and m_bytes counts owned
 * copies only. EndFrame has to run once per frame, as it advances the clock that ages are measured
 * by and renews the allowance of new copies.
 */
#include "engine/backend/sdl/PreparedTextures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

std::size_t Bytes(int width, int height) { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4; }

// Drawn at its own size, untinted and unmirrored: a copy would hold the same pixels again.
// (The whole picture only: the callers draw a prepared texture whole, not a part of an atlas.)
bool AsItIs(const PreparedTextures::Request& r) {
    int w = 0, h = 0;
    // When the size cannot be read, the answer is no, so Make keeps its copy.
    if (SDL_QueryTexture(r.source, nullptr, nullptr, &w, &h) != 0) return false;
    bool whole = r.part.w <= 0 || (r.part.x == 0 && r.part.y == 0 && r.part.w == w && r.part.h == h);
    return whole && w == r.width && h == r.height && r.tint == Color32(255) && !r.flipX && !r.flipY;
}

// Rows read back at a time when classifying a copy, so a full-screen one needs no full-screen buffer.
constexpr int CLASSIFY_ROWS = 32;

}  // namespace

bool PreparedTextures::Request::operator==(const Request& o) const {
    return source == o.source && sourceKey == o.sourceKey && part.x == o.part.x && part.y == o.part.y && part.w == o.part.w &&
           part.h == o.part.h && width == o.width && height == o.height && tint == o.tint && flipX == o.flipX && flipY == o.flipY;
}

std::size_t PreparedTextures::KeyHash::operator()(const Request& r) const {
    // The source pointer is compared by operator== but not hashed; equal requests still hash
    // alike, as equality covers every field used here.
    std::uint64_t h = r.sourceKey * 0x9E3779B97F4A7C15ull;
    h ^= (static_cast<std::uint64_t>(r.part.x) << 48 ^ static_cast<std::uint64_t>(r.part.y) << 32 ^ static_cast<std::uint64_t>(r.part.w) << 16 ^
          static_cast<std::uint64_t>(r.part.h)) * 0xD6E8FEB86659FD93ull;
    h ^= (static_cast<std::uint64_t>(r.width) << 32) ^ static_cast<std::uint64_t>(r.height) * 0xC2B2AE3Dull;
    h ^= (static_cast<std::uint64_t>(r.tint.r) | static_cast<std::uint64_t>(r.tint.g) << 8 | static_cast<std::uint64_t>(r.tint.b) << 16 |
          static_cast<std::uint64_t>(r.tint.a) << 24 | static_cast<std::uint64_t>(r.flipX) << 32 | static_cast<std::uint64_t>(r.flipY) << 33) *
         0x165667B19E3779F9ull;
    return static_cast<std::size_t>(h ^ (h >> 29));
}

std::optional<PreparedTextures::Placement> PreparedTextures::PlaceWhole(const std::array<glm::vec2, 4>& c) {
    constexpr float EPS = 0.01f;
    auto near = [](float a, float b) { return std::abs(a - b) < EPS; };
    // Top and bottom must be level and the sides upright, so a quarter turn is refused as well.
    if (!near(c[0].y, c[1].y) || !near(c[2].y, c[3].y) || !near(c[0].x, c[3].x) || !near(c[1].x, c[2].x)) return std::nullopt;
    glm::vec2 low(std::min(c[0].x, c[1].x), std::min(c[0].y, c[3].y)), high(std::max(c[0].x, c[1].x), std::max(c[0].y, c[3].y));
    SDL_Rect rect = Snap(low, high);
    if (rect.w <= 0 || rect.h <= 0) return std::nullopt;
    // Corners running right to left mean a mirrored picture: a top-left x of 50 and top-right x of
    // 10 give a rectangle from 10, 40 wide, with flipX set.
    return Placement{rect, c[0].x > c[1].x, c[0].y > c[3].y};
}

SDL_Rect PreparedTextures::Snap(glm::vec2 min, glm::vec2 max) {
    int x0 = static_cast<int>(std::lround(min.x)), y0 = static_cast<int>(std::lround(min.y));
    // Edges at 0, 10.4 and 20.8 become 0, 10 and 21: two pieces, 10 and 11 wide, that share pixel
    // edge 10.
    return {x0, y0, static_cast<int>(std::lround(max.x)) - x0, static_cast<int>(std::lround(max.y)) - y0};
}

PreparedTextures::~PreparedTextures() {
    for (auto& [request, entry] : m_entries)
        if (entry.prepared.owned) SDL_DestroyTexture(entry.prepared.texture);
}

PreparedTextures::Prepared PreparedTextures::Get(const Request& request) {
    // The empty result tells the caller to draw the source itself. A 720x1280 copy takes 3,686,400
    // bytes and fits the limit of 5,242,880; 1080x1920 does not. Sizes are checked for sign first
    // because Bytes converts them to unsigned.
    if (!request.source || request.width <= 0 || request.height <= 0 || Bytes(request.width, request.height) > MAX_COPY_BYTES)
        return {};
    auto [it, inserted] = m_entries.try_emplace(request);
    Entry& entry = it->second;
    if (inserted) {
        m_ages.push_front(request);
        entry.age = m_ages.begin();
        entry.lastAsked = m_frame;
        return {};
    }
    // Splicing moves the node without invalidating entry.age, and puts this request at the front,
    // out of reach of the eviction below.
    m_ages.splice(m_ages.begin(), m_ages, entry.age);
    // Must be read before lastAsked is overwritten. A request last asked in frame 7 passes in
    // frame 8, and so does a second ask within frame 7.
    bool askedLastFrame = entry.lastAsked + 1 >= m_frame;
    entry.lastAsked = m_frame;
    // A known texture or clear result is final for the entry; a failed Make leaves neither, so a
    // later ask tries again. Eviction stops at one entry, the current one, which keeps the entry
    // reference valid.
    if (!entry.prepared.texture && !entry.prepared.clear && askedLastFrame && m_madeThisFrame < MAX_MADE_PER_FRAME) {
        while (m_bytes + Bytes(request.width, request.height) > BUDGET_BYTES && m_ages.size() > 1) Drop(m_entries.find(m_ages.back()));
        entry.prepared = Make(request);
        if (entry.prepared.owned) m_bytes += Bytes(request.width, request.height);
        ++m_madeThisFrame;
    }
    return entry.prepared;
}

PreparedTextures::Prepared PreparedTextures::Make(const Request& r) {
    SDL_Texture* made = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, r.width, r.height);
    if (!made) return {};
    // Saved before the switch, because Get may be called in the middle of drawing to another
    // target.
    SDL_Texture* outer = SDL_GetRenderTarget(m_renderer);
    SDL_Rect viewport, clip;
    SDL_RenderGetViewport(m_renderer, &viewport);
    SDL_RenderGetClipRect(m_renderer, &clip);
    bool clipped = SDL_RenderIsClipEnabled(m_renderer);

    SDL_SetRenderTarget(m_renderer, made);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
    SDL_RenderClear(m_renderer);
    // The source is shared with other draws, so its modes are saved here and put back after the
    // copy; the initial values stand in if a getter fails.
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 red = 255, green = 255, blue = 255, alpha = 255;
    SDL_GetTextureScaleMode(r.source, &scale);
    SDL_GetTextureBlendMode(r.source, &blend);
    SDL_GetTextureColorMod(r.source, &red, &green, &blue);
    SDL_GetTextureAlphaMod(r.source, &alpha);
    // Filtered once here, where SDL's software renderer would pick the nearest pixel on every draw.
    SDL_SetTextureScaleMode(r.source, SDL_ScaleModeLinear);
    // Writes colour and alpha unchanged. Blending onto the clear target would already multiply
    // colour by alpha, and drawing the copy would do so again: 200 at half alpha would end near 50
    // instead of 100.
    SDL_SetTextureBlendMode(r.source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(r.source, r.tint.r, r.tint.g, r.tint.b);
    SDL_SetTextureAlphaMod(r.source, r.tint.a);
    int flip = (r.flipX ? SDL_FLIP_HORIZONTAL : 0) | (r.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyEx(m_renderer, r.source, r.part.w > 0 ? &r.part : nullptr, nullptr, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    Prepared prepared{made, false, SDL_BLENDMODE_BLEND, true};
    // Reads the current target, so it has to run before the outer one is restored.
    Classify(r, prepared);
    SDL_SetTextureScaleMode(r.source, scale);
    SDL_SetTextureBlendMode(r.source, blend);
    SDL_SetTextureColorMod(r.source, red, green, blue);
    SDL_SetTextureAlphaMod(r.source, alpha);

    // The target comes first, since viewport and clip are set for whichever target is current.
    SDL_SetRenderTarget(m_renderer, outer);
    SDL_RenderSetViewport(m_renderer, &viewport);
    SDL_RenderSetClipRect(m_renderer, clipped ? &clip : nullptr);
    if (prepared.clear || AsItIs(r)) {
        SDL_DestroyTexture(made);
        if (prepared.clear) return {nullptr, true, SDL_BLENDMODE_BLEND, false};
        // Not marked as owned, so neither Drop nor the destructor destroys the source, and it adds
        // nothing to m_bytes.
        return {r.source, false, prepared.blend, false};
    }
    SDL_SetTextureBlendMode(made, prepared.blend);
    return prepared;
}

void PreparedTextures::Classify(const Request& r, Prepared& prepared) {
    // What came out decides how it is drawn: not at all, plainly, or blended.
    std::vector<std::uint32_t> rows(static_cast<std::size_t>(r.width) * std::min(r.height, CLASSIFY_ROWS));
    bool clear = true, opaque = true;
    // Goes on while either answer is still possible; mixed pixels end it early. A height of 100 is
    // read in bands of 32, 32, 32 and 4 rows.
    for (int y = 0; y < r.height && (clear || opaque); y += CLASSIFY_ROWS) {
        SDL_Rect band{0, y, r.width, std::min(CLASSIFY_ROWS, r.height - y)};
        // On a failed read the defaults stay: not clear, and drawn blended, which suits any
        // content.
        if (SDL_RenderReadPixels(m_renderer, &band, SDL_PIXELFORMAT_ARGB8888, rows.data(), r.width * 4) != 0) return;
        for (std::size_t i = 0, n = static_cast<std::size_t>(band.w) * band.h; i < n; ++i) {
            std::uint32_t alpha = rows[i] >> 24;
            clear = clear && alpha == 0;
            opaque = opaque && alpha == 255;
        }
    }
    if (opaque) prepared.blend = SDL_BLENDMODE_NONE;
    prepared.clear = clear;
}

void PreparedTextures::Drop(std::unordered_map<Request, Entry, KeyHash>::iterator it) {
    if (it == m_entries.end()) return;
    if (it->second.prepared.owned) {
        SDL_DestroyTexture(it->second.prepared.texture);
        // Must subtract the same amount Get added, or the budget drifts.
        m_bytes -= Bytes(it->first.width, it->first.height);
    }
    // The list node goes first, because its iterator is stored in the map entry erased next.
    m_ages.erase(it->second.age);
    m_entries.erase(it);
}

void PreparedTextures::EndFrame() {
    ++m_frame;
    m_madeThisFrame = 0;
    while (!m_ages.empty()) {
        auto it = m_entries.find(m_ages.back());
        // The back is the longest unasked, so the first one still recent ends the sweep. An entry
        // last asked in frame 10 stays through frame 310 and goes when the counter reaches 311.
        if (it == m_entries.end() || it->second.lastAsked + RELEASE_AFTER_FRAMES >= m_frame) break;
        Drop(it);
    }
}

}  // namespace engine
