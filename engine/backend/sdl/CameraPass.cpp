/*
 * Draws the quads and particle effects a camera sees through SDL's 2D renderer, with spot lights
 * applied by multiplying light maps over the picture. SceneDrawables::Collect picks what can be
 * drawn; Draw works out target and viewport, Gather culls and sorts, and Runs cuts the sorted
 * items into stretches that share a light set. Unlit runs are drawn directly, while a lit run is
 * split into screen regions that are drawn at full colour, multiplied by their map and finished
 * with rims. There is no depth test, so the order of items and runs alone decides what covers
 * what.
 */
#include "engine/backend/sdl/CameraPass.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/GeometryBatch.h"
#include "engine/core/Transform.h"
#include "engine/render/Layers.h"
#include "engine/render/TiledQuad.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// A camera's screen point (pixels, y up, from the target's origin) in its viewport's pixels (y down).
glm::vec2 ToView(const Camera& camera, glm::vec3 screen) {
    // With a viewport at y 100 and 200 high, screen y 300 is its top edge and becomes 0, while y
    // 100 becomes 200.
    Rect view = camera.pixelRect();
    return {screen.x - view.x, view.y + view.height - screen.y};
}

SDL_BlendMode BlendOf(Material::Blend blend) {
    return blend == Material::Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// The order is top left, top right, bottom right, bottom left, with v growing downwards. Corner
// arrays paired with it must keep that order.
constexpr std::array<glm::vec2, 4> WHOLE_UV{glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)};

SDL_Rect ToSdl(const PixelBox& box) { return {box.x0, box.y0, box.width(), box.height()}; }

// The tint's alpha is ignored: ambient light darkens a surface without making it more transparent.
Color Tinted(Color color, Color tint) { return {glm::vec3(color) * glm::vec3(tint), color.a}; }

// The screen box of a quad's corners, or of a cloud of sparks.
PixelBox QuadBox(const Camera& camera, const QuadRenderer& quad) {
    auto world = quad.WorldCorners();
    float xy[8];
    for (int i = 0; i < 4; ++i) {
        glm::vec3 screen = camera.WorldToScreenPoint(world[i]);
        // One corner at or behind the near plane rejects the whole quad, as in DrawQuad; nothing
        // is clipped against that plane.
        if (!camera.orthographic() && screen.z <= camera.nearClipPlane()) return {};
        glm::vec2 view = ToView(camera, screen);
        xy[2 * i] = view.x;
        xy[2 * i + 1] = view.y;
    }
    return BoxAround(xy, 4);
}

PixelBox SparksBox(const Camera& camera, const ParticleEffect& sparks) {
    PixelBox box;
    for (const ParticleEffect::Particle& p : sparks.particles()) {
        glm::vec3 screen = camera.WorldToScreenPoint(p.position);
        // Sparks are left out one by one, so those still in front of the camera go on forming the
        // box.
        if (!camera.orthographic() && screen.z <= camera.nearClipPlane()) continue;
        glm::vec2 at = ToView(camera, screen);
        float half = p.size * 0.5f * (camera.orthographic() ? 1.0f : camera.pixelRect().height / std::max(screen.z, 0.01f));
        float xy[4] = {at.x - half, at.y - half, at.x + half, at.y + half};
        box = box.Union(BoxAround(xy, 2));
    }
    return box;
}

// A piece drawn as a whole picture, straight or mirrored, on an axis-aligned rectangle: what a
// prepared copy can stand for.
struct PlainRect {
    glm::vec2 min, size;
    bool flipX, flipY;
};
std::optional<PlainRect> AsPlainRect(const QuadPiece& piece) {
    const auto& c = piece.corners;
    const auto& uv = piece.uvs;
    constexpr float EPS = 0.01f;
    auto near = [](float a, float b) { return std::abs(a - b) < EPS; };
    // The first two corners must share a y and the last two as well, so a quad turned by a quarter
    // fails here like any slanted one.
    if (!near(c[0].y, c[1].y) || !near(c[2].y, c[3].y) || !near(c[0].x, c[3].x) || !near(c[1].x, c[2].x)) return std::nullopt;
    bool uFlip = near(uv[0].x, 1.0f) && near(uv[1].x, 0.0f), vFlip = near(uv[0].y, 1.0f) && near(uv[3].y, 0.0f);
    bool uWhole = uFlip || (near(uv[0].x, 0.0f) && near(uv[1].x, 1.0f));
    bool vWhole = vFlip || (near(uv[0].y, 0.0f) && near(uv[3].y, 1.0f));
    // The picture must run from 0 to 1 both ways without skew. A piece cut from a tiled picture,
    // say with u from 0 to 0.5, is refused and drawn as geometry.
    if (!uWhole || !vWhole || !near(uv[0].x, uv[3].x) || !near(uv[1].x, uv[2].x) || !near(uv[0].y, uv[1].y) || !near(uv[2].y, uv[3].y))
        return std::nullopt;
    glm::vec2 low(std::min(c[0].x, c[1].x), std::min(c[0].y, c[3].y));
    glm::vec2 high(std::max(c[0].x, c[1].x), std::max(c[0].y, c[3].y));
    // Mirrored corners and mirrored uvs cancel out: if c[0] lies right of c[1] and u also runs
    // from 1 to 0, the picture reads the right way round and flipX is false.
    return PlainRect{low, high - low, (c[0].x > c[1].x) != uFlip, (c[0].y > c[3].y) != vFlip};
}

}  // namespace

// The tests here do not depend on a camera, so Gather has only layer and view left to check. The
// pointers are borrowed from the world: the result must not outlive those objects.
SceneDrawables SceneDrawables::Collect(const World& world) {
    SceneDrawables scene;
    for (const QuadRenderer* quad : world.FindObjectsOfType<QuadRenderer>())
        if (quad->IsVisible() && quad->material().color.a > 0.0f) scene.quads.push_back(quad);
    // Sparks inside a canvas are drawn with it (CanvasPass), not by cameras.
    for (const ParticleEffect* sparks : world.FindObjectsOfType<ParticleEffect>())
        if (sparks->isActiveAndEnabled() && !sparks->particles().empty() && !sparks->gameObject().GetComponentInParent<Canvas>())
            scene.particles.push_back(sparks);
    return scene;
}

void CameraPass::Destination::Select(SDL_Renderer* renderer) const {
    // The target goes first: SDL switches the viewport along with the target, so one set earlier
    // would not hold.
    SDL_SetRenderTarget(renderer, texture);
    SDL_RenderSetViewport(renderer, &viewport);
}

std::vector<CameraPass::Item> CameraPass::Gather(const Camera& camera, const SceneDrawables& scene, const SceneLights& lights,
                                                 const PixelBox& view) const {
    std::vector<Item> items;
    for (const QuadRenderer* quad : scene.quads) {
        int layer = quad->gameObject().layer();
        if (!MaskContains(camera.cullingMask(), layer)) continue;
        Item item;
        item.box = QuadBox(camera, *quad);
        if (!item.box.Intersects(view)) continue;  // off screen: no work
        item.quad = quad;
        item.lights = quad->material().lit ? lights.ForLayer(layer) : UNLIT;
        item.order = quad->sortingOrder();
        item.depth = camera.WorldToCameraPoint(quad->bounds().center).z;
        item.serial = quad->Serial();
        items.push_back(item);
    }
    for (const ParticleEffect* sparks : scene.particles) {
        if (!MaskContains(camera.cullingMask(), sparks->gameObject().layer())) continue;
        Item item;
        item.box = SparksBox(camera, *sparks);
        if (!item.box.Intersects(view)) continue;
        item.sparks = sparks;
        // The whole effect sorts as one item at its transform's depth, whatever the depth of its
        // single particles.
        item.depth = camera.WorldToCameraPoint(sparks->transform().position()).z;
        item.serial = sparks->Serial();
        items.push_back(item);
    }
    // Equal order and depth leave the draw order free: keeping surfaces of one light set together
    // makes fewer runs, and every lit run costs a light map.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        // Sorting order outranks depth: a quad of order 1 covers one of order 0 even when it is
        // farther away.
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;  // farther first
        if (a.lights != b.lights) return a.lights < b.lights;
        // The serial settles ties. std::sort does not keep equal items in place, so without it
        // overlapping pictures could swap when the list changes.
        return a.serial < b.serial;
    });
    return items;
}

// Only neighbours are joined, which keeps the sorted order: light sets A, A, B, A give the runs
// [0, 2), [2, 3) and [3, 4), not two runs.
std::vector<CameraPass::Run> CameraPass::Runs(const std::vector<Item>& items) {
    std::vector<Run> runs;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (runs.empty() || runs.back().lights != items[i].lights) runs.push_back({i, i, items[i].lights});
        runs.back().end = i + 1;
    }
    return runs;
}

// The target current on entry is where the camera draws, unless it has a target texture, which
// then replaces area too. That first target is selected again at the end; the early returns leave
// before the destination is selected.
void CameraPass::Draw(const Camera& camera, const SDL_Rect& area, const SceneDrawables& scene, const SceneLights& lights) {
    SDL_Texture* outer = SDL_GetRenderTarget(m_renderer);
    Destination destination{outer, {}};
    SDL_Rect space = area;
    if (camera.targetTexture()) {
        destination.texture = m_textures.Get(*camera.targetTexture());
        if (!destination.texture) return;
        space = {0, 0, camera.targetTexture()->width(), camera.targetTexture()->height()};
    }
    Rect view = camera.pixelRect();
    // Camera rectangles count up from the bottom, SDL's down from the top: in an area at y 0 and
    // 1280 high, a view from 0 to 640 starts at 1280 − 640 = 640, the lower half.
    destination.viewport = {space.x + static_cast<int>(std::lround(view.x)), space.y + space.h - static_cast<int>(std::lround(view.y + view.height)),
                            static_cast<int>(std::lround(view.width)), static_cast<int>(std::lround(view.height))};
    if (destination.viewport.w <= 0 || destination.viewport.h <= 0) return;
    // The box starts at 0, 0 because SDL measures drawing from the viewport's corner, as ToView
    // does.
    const PixelBox viewBox{0, 0, destination.viewport.w, destination.viewport.h};
    std::vector<Item> items = Gather(camera, scene, lights, viewBox);
    bool clears = camera.clearFlags() == Camera::ClearFlags::SolidColor;
    // A camera that clears must go on even with no items, since its background still has to be
    // filled.
    if (!clears && items.empty()) return;

    destination.Select(m_renderer);
    Color32 clearColor = ToColor32(camera.backgroundColor());
    if (clears) {
        SDL_Rect whole{0, 0, destination.viewport.w, destination.viewport.h};
        // A filled rectangle stays inside the viewport, where SDL_RenderClear would wipe the whole
        // target. A translucent background is blended over what is already there.
        SDL_SetRenderDrawBlendMode(m_renderer, clearColor.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(m_renderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        SDL_RenderFillRect(m_renderer, &whole);
    }
    bool clearsBlack = clears && clearColor == Color32(0, 0, 0, 255);
    std::vector<Run> runs = Runs(items);
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const Run& run = runs[r];
        if (run.lights == UNLIT) {
            GeometryBatch batch(m_renderer);
            for (std::size_t i = run.begin; i < run.end; ++i) DrawItem(camera, items[i], colors::WHITE, glm::vec2(0.0f), batch);
            continue;
        }
        // Only the first run may be drawn in place on black: a later one would wipe out the
        // pictures of the runs before it.
        DrawLitRun(camera, items, run, lights, destination, clearsBlack && r == 0);
    }
    SDL_SetRenderTarget(m_renderer, outer);
}

// Keeps light maps to the regions LitRegions derives from the spots' footprints and the surfaces'
// boxes. Surfaces outside them get the ambient light as a plain tint, which needs no map;
// DrawRegion then draws each region over that.
void CameraPass::DrawLitRun(const Camera& camera, const std::vector<Item>& items, const Run& run, const SceneLights& lights,
                            const Destination& destination, bool overBlack) {
    const Color ambient = lights.Ambient(run.lights);
    const std::vector<const SpotLight*> spots = lights.Spots(run.lights);
    const PixelBox view{0, 0, destination.viewport.w, destination.viewport.h};
    LitRegionInput input;
    input.viewport = view;
    // A surface is big above a quarter of the view: for 720×1280 pixels that is 921600 / 4 =
    // 230400.
    input.bigSurfaceArea = view.area() / 4;
    for (const SpotLight* spot : spots) {
        // BoxAround reads the four corners as eight floats in a row, x and y in turn, so they must
        // stay tightly packed pairs.
        if (auto corners = LightMapper::FootprintCorners(camera, *spot)) input.footprints.push_back(BoxAround(&(*corners)[0].x, 4));
    }
    for (std::size_t i = run.begin; i < run.end; ++i) input.surfaces.push_back(items[i].box);
    std::vector<PixelBox> regions = LitRegions(input);
    long long lit = 0;
    for (const PixelBox& region : regions) lit += region.area();
    // Above this share, one region covering the view replaces them all. Nothing is then left
    // outside, so the tinted pass is skipped.
    const bool wholeView = static_cast<double>(lit) > WHOLE_VIEW_SHARE * static_cast<double>(view.area());
    if (wholeView) regions = {view};

    // Outside the regions: the ambient light alone, a tint. Big surfaces are tinted everywhere and
    // drawn again inside each region.
    if (!wholeView) {
        GeometryBatch batch(m_renderer);
        for (std::size_t i = run.begin; i < run.end; ++i) {
            const Item& item = items[i];
            // A small surface that touches a region is left to DrawRegion, which clips to the
            // region. This relies on the regions holding such surfaces whole, or the part outside
            // would stay undrawn.
            bool inside = item.box.area() <= input.bigSurfaceArea &&
                          std::any_of(regions.begin(), regions.end(), [&](const PixelBox& region) { return region.Intersects(item.box); });
            if (!inside) DrawItem(camera, item, ambient, glm::vec2(0.0f), batch);
        }
    }
    for (const PixelBox& region : regions)
        DrawRegion(camera, items, run, spots, ambient, region, wholeView ? m_settings.screenMapDivisor : m_settings.regionMapDivisor,
                   destination, overBlack);
}

// Draws the run's surfaces at full colour, multiplies them by the light map and adds the rims.
// Multiplying would also darken whatever lies beneath, so the work is done on a separate
// transparent layer that is then blended onto the destination. Over the camera's own black there
// is nothing to darken, and the layer is spared.
void CameraPass::DrawRegion(const Camera& camera, const std::vector<Item>& items, const Run& run,
                            const std::vector<const SpotLight*>& spots, Color ambient, const PixelBox& region, int divisor,
                            const Destination& destination, bool overBlack) {
    SDL_Rect used;
    SDL_Texture* layer = nullptr;
    SDL_Rect inLayer{0, 0, region.width(), region.height()};
    glm::vec2 origin(0.0f);
    if (overBlack) {
        // The camera's black is under the region: draw in place.
        destination.Select(m_renderer);
        SDL_Rect box = ToSdl(region);
        SDL_RenderSetClipRect(m_renderer, &box);
        // Fill again, because the tinted pass may have drawn big surfaces here that are now drawn
        // anew.
        FillRect(m_renderer, &box, {0, 0, 0, 255});
    } else {
        // The layer can be larger than asked for, so clearing, clipping and copying all keep to
        // inLayer.
        layer = m_targets.GetAtLeast(RenderTargets::Purpose::Layer, region.width(), region.height());
        if (!layer) return;
        SDL_SetRenderTarget(m_renderer, layer);
        SDL_RenderSetClipRect(m_renderer, &inLayer);
        FillRect(m_renderer, &inLayer, {0, 0, 0, 0});
        // Shifts the region's corner to the layer's: with x0 at 300, a surface at x 320 is drawn
        // at 20.
        origin = {region.x0, region.y0};
    }
    {
        GeometryBatch batch(m_renderer);
        for (std::size_t i = run.begin; i < run.end; ++i)
            if (items[i].box.Intersects(region)) DrawItem(camera, items[i], colors::WHITE, origin, batch);
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_Texture* map = m_lightMapper.Build(camera, spots, ambient, region, divisor, used);
    SDL_Rect onto = overBlack ? ToSdl(region) : inLayer;
    // Select the target again, so that nothing depends on which one Build leaves current.
    if (overBlack) {
        destination.Select(m_renderer);
    } else {
        SDL_SetRenderTarget(m_renderer, layer);
    }
    if (map) {
        // This mode multiplies colour and leaves the alpha beneath alone: a map value of one half
        // turns 200 into 100, and the layer's empty parts stay transparent.
        SDL_SetTextureBlendMode(map, SDL_BLENDMODE_MOD);
        SDL_RenderCopy(m_renderer, map, &used, &onto);
    }
    SDL_RenderSetClipRect(m_renderer, &onto);
    {
        GeometryBatch batch(m_renderer);
        // Rims come after the multiplying, or the map would darken them. Every region gets all the
        // run's spots, and the clip keeps each to its own share.
        m_lightMapper.AddRims(camera, spots, origin, batch);
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    if (layer) {
        destination.Select(m_renderer);
        SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_BLEND);
        SDL_Rect box = ToSdl(region);
        SDL_RenderCopy(m_renderer, layer, &inLayer, &box);
    }
}

void CameraPass::DrawItem(const Camera& camera, const Item& item, Color tint, glm::vec2 origin, GeometryBatch& batch) {
    if (item.quad) DrawQuad(camera, *item.quad, tint, origin, batch);
    // Only quads take the tint; sparks keep their own colours.
    if (item.sparks) DrawSparks(camera, *item.sparks, origin, batch);
}

// Projects the corners and lets CutTiledQuad split the picture by offset, scale and wrap mode.
// Each piece goes to the batch, as a prepared copy where one can stand in for it and otherwise as
// coloured geometry.
void CameraPass::DrawQuad(const Camera& camera, const QuadRenderer& quad, Color tint, glm::vec2 origin, GeometryBatch& batch) {
    const Material& material = quad.material();
    SDL_Texture* texture = nullptr;
    if (material.mainTexture) {
        texture = m_textures.Get(*material.mainTexture);
        if (!texture) return;  // a picture that cannot be had draws nothing rather than a plain block
    }
    auto world = quad.WorldCorners();
    std::array<glm::vec3, 4> corners;
    for (int i = 0; i < 4; ++i) {
        glm::vec3 screen = camera.WorldToScreenPoint(world[i]);
        if (!camera.orthographic() && screen.z <= camera.nearClipPlane()) return;
        corners[i] = glm::vec3(ToView(camera, screen) - origin, 0.0f);
    }
    Color32 color = ToColor32(Tinted(material.color, tint));
    SDL_BlendMode blend = BlendOf(material.blend);
    auto emit = [&](const QuadPiece& piece) {
        // Additive and untextured quads skip the prepared copies. A piece that is no plain
        // rectangle, or for which no copy comes back, falls through to the geometry below.
        if (m_settings.prepared && texture && blend == SDL_BLENDMODE_BLEND) {
            if (auto rect = AsPlainRect(piece)) {
                SDL_Rect at = PreparedTextures::Snap(rect->min, rect->min + rect->size);
                // The key changes with the revision, so an altered picture does not get its old
                // copy: id 2 at revision 5 gives 2000006 + 5 = 2000011. Keys of neighbouring ids
                // stay apart while revisions are below 1000003.
                PreparedTextures::Request request{texture, material.mainTexture->id() * 1000003u + material.mainTexture->revision(),
                                                  {0, 0, 0, 0}, at.w, at.h, color, rect->flipX, rect->flipY};
                PreparedTextures::Prepared prepared = m_settings.prepared->Get(request);
                if (prepared.clear) return;
                if (prepared.texture) {
                    glm::vec2 a(at.x, at.y), b(at.x + at.w, at.y + at.h);
                    // Colour and mirroring were part of the request, so the copy is drawn white
                    // and with plain uvs; using them here would apply them twice.
                    batch.AddQuad(prepared.texture, prepared.blend, {a, glm::vec2(b.x, a.y), b, glm::vec2(a.x, b.y)}, WHOLE_UV, Color32(255));
                    return;
                }
            }
        }
        std::array<glm::vec2, 4> flat;
        for (int i = 0; i < 4; ++i) flat[i] = glm::vec2(piece.corners[i]);
        batch.AddQuad(texture, blend, flat, piece.uvs, color);
    };
    // Without a texture, clamping and a 1×1 size let a plain coloured quad take the same path.
    Texture::WrapMode wrap = material.mainTexture ? material.mainTexture->wrapMode() : Texture::WrapMode::Clamp;
    glm::ivec2 size = material.mainTexture ? material.mainTexture->size() : glm::ivec2(1);
    CutTiledQuad(corners, {0, 0}, {1, 1}, material.mainTextureOffset, material.mainTextureScale, wrap, size, emit);
}

void CameraPass::DrawSparks(const Camera& camera, const ParticleEffect& sparks, glm::vec2 origin, GeometryBatch& batch) {
    // An effect without a texture of its own borrows the light mapper's soft disc.
    SDL_Texture* texture = m_textures.Get(sparks.m_texture ? *sparks.m_texture : *m_lightMapper.softDisc());
    if (!texture) return;
    glm::quat facing = camera.transform().rotation();
    // The camera's own right and up axes span each spark's square, so it faces the camera however
    // that is turned.
    glm::vec3 right = facing * glm::vec3(1, 0, 0), up = facing * glm::vec3(0, 1, 0);
    for (const ParticleEffect::Particle& p : sparks.particles()) {
        glm::vec3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        std::array<glm::vec3, 4> world{p.position - r + u, p.position + r + u, p.position + r - u, p.position - r - u};
        std::array<glm::vec2, 4> corners;
        bool visible = true;
        for (int i = 0; i < 4; ++i) {
            glm::vec3 screen = camera.WorldToScreenPoint(world[i]);
            visible = visible && (camera.orthographic() || screen.z > camera.nearClipPlane());
            corners[i] = ToView(camera, screen) - origin;
        }
        // A spark with a corner at or behind the near plane is dropped alone; the others are still
        // drawn.
        if (visible) batch.AddQuad(texture, SDL_BLENDMODE_BLEND, corners, WHOLE_UV, ToColor32(sparks.ColorOf(p)));
    }
}

}  // namespace engine
