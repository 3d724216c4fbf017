/*
 * Builds light from additive pictures: a spot's footprint is projected to four viewport corners,
 * moved into the target's pixels and laid down as a textured quad. Build does this over an ambient
 * fill in the light map target, while AddRims puts the ring picture into the caller's batch. Both
 * go through AddPicture, which prefers a copy from PreparedTextures. Cookie textures are cached
 * and owned here; the disc and ring textures come from TextureCache.
 */
#include "engine/backend/sdl/LightMapper.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/GeometryBatch.h"
#include "engine/backend/sdl/PictureFile.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// In the same order as the footprint corners: top-left, top-right, bottom-right, bottom-left.
constexpr std::array<glm::vec2, 4> WHOLE_UV{glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)};

// The disc's opacity at r (0 centre, 1 edge): full to 70 % of the radius, then a smooth fall.
float DiscAlpha(float r) {
    // At r = 0.85 t is 0.5 and so is the opacity; the smoothstep has no slope at either end, so no
    // edge shows where the fall begins or stops.
    float t = std::clamp((1.0f - r) / 0.3f, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Colour stays white and only alpha is written, so the quad's colour alone tints the picture. The
// distance is taken at pixel centres, which keeps the disc symmetrical; in the corners r exceeds
// 1.
std::vector<std::uint8_t> RoundPicture(int size, float (*alphaAt)(float)) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4, 255);
    float half = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float r = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
            pixels[(static_cast<std::size_t>(y) * size + x) * 4 + 3] = static_cast<std::uint8_t>(std::lround(alphaAt(r) * 255.0f));
        }
    return pixels;
}

// The cookie's pixels in memory: its own, or read from its file.
std::vector<std::uint8_t> CookiePixels(const Texture& cookie) {
    if (cookie.HasPixels()) return cookie.pixels();
    if (cookie.sourceFile().empty()) return {};
    glm::ivec2 size{0, 0};
    std::vector<std::uint8_t> pixels = LoadPicturePixels(cookie.sourceFile(), size);
    // CookieInDisc indexes by the cookie's declared size, so pixels of another size are dropped
    // and the caller sees them as unreadable.
    if (size.x != cookie.width() || size.y != cookie.height()) pixels.clear();
    return pixels;
}

}  // namespace

std::shared_ptr<Texture> MakeSoftDisc(int size) {
    return std::make_shared<Texture>(glm::ivec2(size), RoundPicture(size, DiscAlpha));
}

std::shared_ptr<Texture> MakeRimGlow(int size) {
    auto glow = [](float r) {
        // The ring peaks at r = 0.8, where the sheen adds about 0.19 to its 0.7; at the centre
        // only the sheen's 0.25 is left.
        float ring = 0.7f * std::exp(-std::pow((r - 0.8f) / 0.08f, 2.0f));
        return std::clamp(ring + 0.25f * DiscAlpha(r), 0.0f, 1.0f) * (r < 1.0f ? 1.0f : 0.0f);
    };
    return std::make_shared<Texture>(glm::ivec2(size), RoundPicture(size, glow));
}

std::vector<std::uint8_t> CookieInDisc(const std::vector<std::uint8_t>& cookie, int width, int height) {
    std::vector<std::uint8_t> out(cookie);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Each axis is measured against its own length, so a cookie that is not square gets an
            // elliptical edge reaching all four sides. The cookie's own alpha is kept as a factor.
            float r = std::hypot((x + 0.5f) / width - 0.5f, (y + 0.5f) / height - 0.5f) * 2.0f;
            std::uint8_t& alpha = out[(static_cast<std::size_t>(y) * width + x) * 4 + 3];
            alpha = static_cast<std::uint8_t>(std::lround(alpha * DiscAlpha(r)));
        }
    return out;
}

LightMapper::LightMapper(SDL_Renderer* renderer, TextureCache& textures, RenderTargets& targets, PreparedTextures* prepared)
    : m_renderer(renderer), m_textures(textures), m_targets(targets), m_prepared(prepared), m_softDisc(MakeSoftDisc(256)),
      m_rim(MakeRimGlow(256)) {}

void LightMapper::AddPicture(GeometryBatch& batch, SDL_Texture* picture, std::uint64_t key, const std::array<glm::vec2, 4>& corners,
                             Color32 color) {
    // A prepared copy is requested with its size, colour and flips, so it is drawn unflipped with
    // Color32(255). When there is no place or no copy, the picture itself is drawn with the colour
    // applied by the quad.
    if (m_prepared) {
        if (auto place = PreparedTextures::PlaceWhole(corners)) {
            PreparedTextures::Prepared prepared =
                m_prepared->Get({picture, key, {0, 0, 0, 0}, place->rect.w, place->rect.h, color, place->flipX, place->flipY});
            if (prepared.clear) return;
            if (prepared.texture) {
                glm::vec2 a(place->rect.x, place->rect.y), b(place->rect.x + place->rect.w, place->rect.y + place->rect.h);
                batch.AddQuad(prepared.texture, SDL_BLENDMODE_ADD, {a, glm::vec2(b.x, a.y), b, glm::vec2(a.x, b.y)}, WHOLE_UV, Color32(255));
                return;
            }
        }
    }
    batch.AddQuad(picture, SDL_BLENDMODE_ADD, corners, WHOLE_UV, color);
}

LightMapper::~LightMapper() {
    // These textures belong to the renderer too, so the mapper must be destroyed before it.
    for (auto& [id, picture] : m_cookies)
        if (picture.texture) SDL_DestroyTexture(picture.texture);
}

std::optional<std::array<glm::vec2, 4>> LightMapper::FootprintCorners(const Camera& camera, const SpotLight& spot) {
    auto footprint = spot.Footprint();
    if (!footprint) return std::nullopt;
    glm::vec3 right = footprint->planeRight * footprint->radius, up = footprint->planeUp * footprint->radius;
    std::array<glm::vec3, 4> world{footprint->center - right + up, footprint->center + right + up, footprint->center + right - up,
                                   footprint->center - right - up};
    Rect view = camera.pixelRect();
    std::array<glm::vec2, 4> corners;
    for (int i = 0; i < 4; ++i) {
        glm::vec3 screen = camera.WorldToScreenPoint(world[i]);
        // In perspective a corner at or before the near plane has no usable projection, so the
        // whole footprint is given up rather than drawn distorted.
        if (!camera.orthographic() && screen.z <= camera.nearClipPlane()) return std::nullopt;
        // Screen points run upwards and the result runs down from the viewport's top: with view.y
        // 100 and height 600, a screen y of 650 becomes 50.
        corners[i] = {screen.x - view.x, view.y + view.height - screen.y};
    }
    return corners;
}

SDL_Texture* LightMapper::FootprintPicture(const SpotLight& spot) {
    if (!spot.cookie()) return m_textures.Get(*m_softDisc);
    const Texture& cookie = *spot.cookie();
    CookiePicture& picture = m_cookies[cookie.id()];
    if (picture.texture && picture.revision == cookie.revision()) return picture.texture;
    if (picture.texture) SDL_DestroyTexture(picture.texture);
    // The entry takes the new revision with a null texture first, so the early returns below
    // cannot leave it pointing at the destroyed one.
    picture = {cookie.revision(), nullptr};
    std::vector<std::uint8_t> pixels = CookiePixels(cookie);
    if (pixels.empty()) {
        Log::Warning("Light: cannot read the pattern " + cookie.sourceFile().string() + "; the light shines plain");
        return m_textures.Get(*m_softDisc);
    }
    pixels = CookieInDisc(pixels, cookie.width(), cookie.height());
    picture.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, cookie.width(), cookie.height());
    if (!picture.texture) return m_textures.Get(*m_softDisc);
    SDL_UpdateTexture(picture.texture, nullptr, pixels.data(), cookie.width() * 4);
    SDL_SetTextureScaleMode(picture.texture, SDL_ScaleModeLinear);
    return picture.texture;
}

SDL_Texture* LightMapper::Build(const Camera& camera, const std::vector<const SpotLight*>& spots, Color ambient,
                                const PixelBox& region, int divisor, SDL_Rect& used) {
    divisor = std::max(divisor, 1);
    // Rounded up so the last partial cell is covered: 101 pixels at divisor 4 need 26. The target
    // may be larger than this, so only the used part holds the map.
    used = {0, 0, (region.width() + divisor - 1) / divisor, (region.height() + divisor - 1) / divisor};
    SDL_Texture* map = m_targets.GetAtLeast(RenderTargets::Purpose::LightMap, used.w, used.h);
    if (!map) return nullptr;
    SDL_SetTextureScaleMode(map, SDL_ScaleModeLinear);
    SDL_SetRenderTarget(m_renderer, map);
    Color32 base = ToColor32(ambient);
    FillRect(m_renderer, &used, {base.r, base.g, base.b, 255});

    GeometryBatch batch(m_renderer);
    glm::vec2 origin(region.x0, region.y0);
    for (const SpotLight* spot : spots) {
        auto corners = FootprintCorners(camera, *spot);
        SDL_Texture* picture = corners ? FootprintPicture(*spot) : nullptr;
        if (!picture) continue;
        for (glm::vec2& corner : *corners) corner = (corner - origin) / static_cast<float>(divisor);
        // Intensities above 1 add the footprint several times, so its soft edge grows brighter too.
        int passes = std::clamp(static_cast<int>(std::ceil(spot->intensity())), 1, 8);
        Color32 color = ToColor32(glm::vec4(glm::vec3(spot->color()) * (spot->intensity() / passes), 1.0f));
        // Footprint keys are odd, with 1 for the plain disc, so they cannot meet the rim's key of
        // 2. The revision is part of the key so that a changed cookie does not match its older
        // copy.
        std::uint64_t key = (spot->cookie() ? spot->cookie()->id() * 1000003u + spot->cookie()->revision() : 0) * 2 + 1;
        for (int pass = 0; pass < passes; ++pass) AddPicture(batch, picture, key, *corners, color);
    }
    // The gathered quads must land while the map is still the render target.
    batch.Flush();
    return map;
}

void LightMapper::AddRims(const Camera& camera, const std::vector<const SpotLight*>& spots, glm::vec2 origin, GeometryBatch& batch) {
    SDL_Texture* rim = nullptr;
    for (const SpotLight* spot : spots) {
        if (spot->rimColor().a <= 0.0f) continue;
        auto corners = FootprintCorners(camera, *spot);
        if (!corners) continue;
        // Fetched only once a visible rim turns up, so spots without one cost nothing. The quads
        // stay in the caller's batch, which has to be flushed before the target changes.
        if (!rim) rim = m_textures.Get(*m_rim);
        if (!rim) return;
        for (glm::vec2& corner : *corners) corner -= origin;
        AddPicture(batch, rim, 2, *corners, ToColor32(spot->rimColor()));
    }
}

}  // namespace engine
