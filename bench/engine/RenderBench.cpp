// The stress frame at 720 × 1280: a background, 200 sprites, 3 spot lights with the light map, and a
// HUD of 30 images and 10 texts; drawn through the engine, and by bare SDL issuing the same draw
// calls on the same renderer, for the software and the OpenGL renderer. Counters: bare_ms and
// engine_ms per frame, and their ratio vs_bare (goal: at most 1.15).
//
//   build/bench/bench/engine_bench --benchmark_filter=Stress
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

#include <SDL.h>

#include "engine/backend/sdl/FrameRenderer.h"
#include "engine/backend/sdl/GeometryBatch.h"
#include "engine/backend/sdl/LightMapper.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Lights.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr int WIDTH = 720;
constexpr int HEIGHT = 1280;
constexpr int SPRITES = 200;
constexpr int HUD_IMAGES = 30;
constexpr int HUD_TEXTS = 10;
constexpr float CAMERA_DISTANCE = 10.0f;
constexpr float FIELD_OF_VIEW = 60.0f;
constexpr float SPRITE_SIZE = 1.2f;
const glm::vec2 SPOTS[3] = {{-1.5f, 2.0f}, {1.2f, -1.0f}, {0.0f, -3.5f}};
constexpr float SPOT_ANGLE = 30.0f;

// Fills an RGBA picture of one colour with a vertical fade in its blue channel; with round set,
// alpha cuts it to a soft-edged disc, otherwise every pixel is opaque.
std::shared_ptr<engine::Texture> Picture(int width, int height, std::uint8_t red, std::uint8_t green, std::uint8_t blue, bool round) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Distance of the pixel's centre from the picture's centre, scaled so that 1 is the
            // middle of an edge and the corners come to about 1.41.
            float r = std::hypot((x + 0.5f) / width - 0.5f, (y + 0.5f) / height - 0.5f) * 2.0f;
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = red;
            p[1] = green;
            // Float arithmetic keeps y / height from truncating to 0: a blue of 160 is 160 at the
            // top, 120 halfway down and about 80 in the last row.
            p[2] = static_cast<std::uint8_t>(blue * (1.0f - 0.5f * y / height));
            // Opaque up to r = 0.75, then a linear fade to 0 at r = 1: r = 0.9 gives 0.4 * 255, so
            // 102. The clamp holds the corners at 0, where the byte cast would otherwise get a
            // negative number.
            p[3] = round ? static_cast<std::uint8_t>(std::clamp((1.0f - r) * 4.0f, 0.0f, 1.0f) * 255.0f) : 255;
        }
    }
    return std::make_shared<engine::Texture>(glm::ivec2(width, height), std::move(rgba));
}

// Sprite positions on the stage plane, spread over the view by a fixed sequence.
glm::vec2 SpritePosition(int i) {
    // The fractional parts of multiples of two irrational-looking steps spread the points without
    // a random generator, so both frames get the same places. For i = 1, u = 0.618 and v = 0.755,
    // which puts the sprite at about (0.71, 2.68).
    float u = std::fmod(i * 0.6180339f, 1.0f), v = std::fmod(i * 0.7548776f, 1.0f);
    return {(u - 0.5f) * 6.0f, (v - 0.5f) * 10.5f};
}

// Offsets from the screen's centre with y up: ten icons to a row, two rows near the top and the
// third dropped by 1000 to the bottom. Icon 25 is at x = -300 + 5 * 66 = 30 and y = 560 - 140 -
// 1000 = -580.
glm::vec2 HudImagePosition(int i) { return {-300.0f + (i % 10) * 66.0f, 560.0f - (i / 10) * 70.0f - (i >= 20 ? 1000.0f : 0.0f)}; }

// The engine scene and the bare frame take the same instance, so both draw from identical pixels;
// each makes its own SDL textures from them.
struct StressPictures {
    std::shared_ptr<engine::Texture> background = Picture(WIDTH, HEIGHT, 40, 60, 160, false);
    std::shared_ptr<engine::Texture> ghost = Picture(64, 64, 230, 230, 255, true);
    std::shared_ptr<engine::Texture> atlas = Picture(256, 256, 255, 200, 80, false);
};

engine::SdlBackendOptions Options(const std::string& driver) {
    engine::SdlBackendOptions options;
    options.offscreen = true;
    options.windowSize = {WIDTH, HEIGHT};
    options.renderDriver = driver;
    return options;
}

// The stress scene as engine objects.
void BuildScene(const StressPictures& pictures) {
    using namespace engine;
    auto& eye = GameObject::Create("Camera");
    eye.transform().SetPosition({0.0f, 0.0f, -CAMERA_DISTANCE});
    eye.AddComponent<Camera>().SetFieldOfView(FIELD_OF_VIEW);
    auto& sun = GameObject::Create("Ambient").AddComponent<DirectionalLight>();
    // The bare frame fills its light map with 64 for this colour, as 0.25 * 255 = 63.75. Change
    // the two together.
    sun.SetColor({0.25f, 0.25f, 0.25f, 1.0f});

    auto& background = GameObject::Create("Background");
    // Half a unit behind the sprites, so at depth 10.5 from the camera. The view there is 12.12 by
    // 6.82 units, and the 12.5 by 7 quad still covers it.
    background.transform().SetPosition({0.0f, 0.0f, 0.5f});
    background.transform().SetLocalScale({7.0f, 12.5f, 1.0f});
    auto& backgroundQuad = background.AddComponent<QuadRenderer>();
    backgroundQuad.material().mainTexture = pictures.background;
    backgroundQuad.SetSortingOrder(-1);
    for (int i = 0; i < SPRITES; ++i) {
        auto& ghost = GameObject::Create("Ghost");
        ghost.transform().SetPosition({SpritePosition(i), 0.0f});
        ghost.transform().SetLocalScale({SPRITE_SIZE, SPRITE_SIZE, 1.0f});
        ghost.AddComponent<QuadRenderer>().material().mainTexture = pictures.ghost;
    }
    for (glm::vec2 at : SPOTS) {
        auto& lamp = GameObject::Create("Spot");
        // The lamps share the camera's depth, so their distance to the sprite plane is
        // CAMERA_DISTANCE too; the bare frame's disc radius rests on that.
        lamp.transform().SetPosition({at, -CAMERA_DISTANCE});
        auto& spot = lamp.AddComponent<SpotLight>();
        spot.SetSpotAngle(SPOT_ANGLE);
        spot.SetRange(100.0f);
    }

    auto& canvas = GameObject::Create("HUD").AddComponent<Canvas>();
    // All icons share one sprite, the 64 x 64 corner of the 256 x 256 atlas; Draw uses the
    // matching texture coordinates of 0.25.
    auto sprite = std::make_shared<Sprite>("icon", pictures.atlas, glm::ivec4(0, 0, 64, 64));
    for (int i = 0; i < HUD_IMAGES; ++i) {
        auto& image = GameObject::Create("Icon", &canvas.transform()).AddComponent<Image>();
        image.SetSprite(sprite);
        image.rectTransform().SetSizeDelta({60.0f, 60.0f});
        image.rectTransform().SetAnchoredPosition(HudImagePosition(i));
    }
    for (int i = 0; i < HUD_TEXTS; ++i) {
        auto& text = GameObject::Create("Label", &canvas.transform()).AddComponent<Text>();
        text.rectTransform().SetSizeDelta({320.0f, 50.0f});
        // Two columns and five rows; i / 2 is an integer division, so labels 4 and 5 both land at
        // y = 400 - 2 * 60 = 280.
        text.rectTransform().SetAnchoredPosition({(i % 2 ? 180.0f : -180.0f), 400.0f - (i / 2) * 60.0f});
        text.SetFontSize(36);
        text.SetText("Score " + std::to_string(1000 * (i + 1)));
    }
}

// The same frame as bare SDL calls: everything the engine works out, worked out once beforehand.
class BareFrame {
public:
    // Uploads the pictures and projects every quad to window pixels, so Draw has no geometry left
    // to compute. It repeats the positions and sizes of BuildScene by hand: a change to the scene
    // has to be made here as well.
    BareFrame(SDL_Renderer* renderer, const StressPictures& pictures) : m_renderer(renderer) {
        m_background = Upload(*pictures.background);
        m_ghost = Upload(*pictures.ghost);
        m_atlas = Upload(*pictures.atlas);
        m_disc = Upload(*engine::MakeSoftDisc(256));
        m_lightMap = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, WIDTH, HEIGHT);
        // Pixels per world unit at the sprite plane: 640 / (10 * tan(30°)) = 110.9.
        float scale = HEIGHT * 0.5f / (CAMERA_DISTANCE * std::tan(glm::radians(FIELD_OF_VIEW) * 0.5f));
        auto project = [&](glm::vec2 world, float depth) {
            // Perspective: size shrinks with depth, so the background at 10.5 gets 105.6 pixels
            // per unit instead of 110.9.
            float s = scale * CAMERA_DISTANCE / depth;
            // World y points up and window y down, hence the minus. The spot at (1.2, -1) on the
            // sprite plane lands at about (493, 751).
            return glm::vec2(WIDTH * 0.5f + world.x * s, HEIGHT * 0.5f - world.y * s);
        };
        // Corners run top left, top right, bottom right, bottom left on screen, the order of the
        // texture coordinates in Draw.
        auto quad = [&](glm::vec2 center, glm::vec2 half, float depth) {
            return std::array<glm::vec2, 4>{project(center + glm::vec2(-half.x, half.y), depth), project(center + half, depth),
                                            project(center + glm::vec2(half.x, -half.y), depth), project(center - half, depth)};
        };
        m_backgroundQuad = quad({0, 0}, {3.5f, 6.25f}, CAMERA_DISTANCE + 0.5f);
        for (int i = 0; i < SPRITES; ++i) m_sprites.push_back(quad(SpritePosition(i), glm::vec2(SPRITE_SIZE * 0.5f), CAMERA_DISTANCE));
        // Half the cone's angle at the camera's distance: 10 * tan(15°) = 2.68 units, the radius
        // of the lit circle on the sprite plane.
        float radius = CAMERA_DISTANCE * std::tan(glm::radians(SPOT_ANGLE) * 0.5f);
        for (glm::vec2 at : SPOTS) m_discs.push_back(quad(at, glm::vec2(radius), CAMERA_DISTANCE));
        for (int i = 0; i < HUD_IMAGES; ++i) {
            // Flips y and moves the origin from the centre to the top left: icon 0 at (-300, 560)
            // becomes (60, 80). The 30 below is half of the icons' size of 60.
            glm::vec2 c = HudImagePosition(i) * glm::vec2(1, -1) + glm::vec2(WIDTH, HEIGHT) * 0.5f;
            m_icons.push_back({c + glm::vec2(-30, -30), c + glm::vec2(30, -30), c + glm::vec2(30, 30), c + glm::vec2(-30, 30)});
        }
    }
    // Frees only the textures made here. The texts' textures belong to the engine's cache. This
    // has to run while the renderer still exists, which the benchmark ensures by declaring the
    // backend first.
    ~BareFrame() {
        for (SDL_Texture* t : {m_background, m_ghost, m_atlas, m_disc, m_lightMap}) SDL_DestroyTexture(t);
    }
    // The texts' pictures, taken from the engine's text cache so both draw the same pixels.
    void AddText(SDL_Texture* texture, std::array<glm::vec2, 4> corners) { m_texts.push_back({texture, corners}); }

    // Draws in three passes: the scene to the window, the lights to the light map, then the map
    // multiplied over the scene. The HUD comes last, so the lights do not darken it.
    void Draw() {
        using engine::Color32;
        const std::array<glm::vec2, 4> whole{glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)};
        SDL_SetRenderTarget(m_renderer, nullptr);
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        // This mode stays set on the renderer, and the light map's fill below relies on it too:
        // without it, that fill could blend with the light left from the last frame.
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(m_renderer, nullptr);
        {
            // The braces end the batch before the render target changes, so its quads belong to
            // the window and not to the light map.
            engine::GeometryBatch batch(m_renderer);
            batch.AddQuad(m_background, SDL_BLENDMODE_BLEND, m_backgroundQuad, whole, Color32(255));
            for (const auto& sprite : m_sprites) batch.AddQuad(m_ghost, SDL_BLENDMODE_BLEND, sprite, whole, Color32(255));
        }
        SDL_SetRenderTarget(m_renderer, m_lightMap);
        SDL_SetRenderDrawColor(m_renderer, 64, 64, 64, 255);
        SDL_RenderFillRect(m_renderer, nullptr);
        {
            engine::GeometryBatch batch(m_renderer);
            // Added light: where two discs overlap their values sum, up to the channel's limit of
            // 255.
            for (const auto& disc : m_discs) batch.AddQuad(m_disc, SDL_BLENDMODE_ADD, disc, whole, Color32(255));
        }
        SDL_SetRenderTarget(m_renderer, nullptr);
        // Multiplies the window's colours by the map: 255 leaves a pixel as it is, and the ambient
        // 64 leaves about a quarter.
        SDL_SetTextureBlendMode(m_lightMap, SDL_BLENDMODE_MOD);
        SDL_RenderCopy(m_renderer, m_lightMap, nullptr, nullptr);
        {
            engine::GeometryBatch batch(m_renderer);
            glm::vec2 uvMax(0.25f, 0.25f);
            for (const auto& icon : m_icons)
                batch.AddQuad(m_atlas, SDL_BLENDMODE_BLEND, icon, {glm::vec2(0), glm::vec2(uvMax.x, 0), uvMax, glm::vec2(0, uvMax.y)}, Color32(255));
            for (const auto& [texture, corners] : m_texts) batch.AddQuad(texture, SDL_BLENDMODE_BLEND, corners, whole, Color32(255));
        }
        SDL_RenderPresent(m_renderer);
    }

private:
    SDL_Texture* Upload(const engine::Texture& texture) {
        // RGBA32 means the bytes R, G, B, A in memory on any byte order, which is how Picture
        // writes them; a row is therefore width * 4 bytes.
        SDL_Texture* sdl = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width(), texture.height());
        SDL_UpdateTexture(sdl, nullptr, texture.pixels().data(), texture.width() * 4);
        SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
        return sdl;
    }
    SDL_Renderer* m_renderer;
    // Owned, and destroyed in the destructor; the renderer above is only borrowed.
    SDL_Texture *m_background, *m_ghost, *m_atlas, *m_disc, *m_lightMap;
    std::array<glm::vec2, 4> m_backgroundQuad;
    std::vector<std::array<glm::vec2, 4>> m_sprites, m_discs, m_icons;
    // Borrowed textures with their corners in window pixels.
    std::vector<std::pair<SDL_Texture*, std::array<glm::vec2, 4>>> m_texts;
};

// A backend on the named driver, or a skip when this machine has none.
std::unique_ptr<engine::SdlBackend> OpenBackend(benchmark::State& state, const std::string& driver) {
    auto backend = std::make_unique<engine::SdlBackend>(Options(driver));
    // SDL may end up with another driver than the one asked for, and timing that one under this
    // name would mislead. The caller must return on null.
    if (backend->rendererName() != driver) {
        state.SkipWithError(("no " + driver + " renderer here (got " + backend->rendererName() + ")").c_str());
        return nullptr;
    }
    engine::Input::SetScreenSize({WIDTH, HEIGHT});
    return backend;
}

// Waits until the renderer has really drawn (GL drivers draw after the call returns).
void Finish(SDL_Renderer* renderer) {
    std::uint32_t pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

// Both frames in one loop, one after the other, so a busy machine slows both alike.
void BM_StressFrame(benchmark::State& state, std::string driver) {
    auto backend = OpenBackend(state, driver);
    if (!backend) return;
    StressPictures pictures;
    // BuildScene is handed no world, yet its objects are found in this one later, so it has to
    // exist first.
    engine::World world;
    BuildScene(pictures);
    backend->Render();  // lays the HUD out and makes the text pictures the bare frame borrows
    BareFrame bare(backend->sdlRenderer(), pictures);
    for (engine::Text* text : world.FindObjectsOfType<engine::Text>()) {
        const engine::UIMesh& mesh = text->BuildMesh();
        glm::mat4 toWorld = text->transform().LocalToWorldMatrix();
        std::array<glm::vec2, 4> corners;
        // Takes a label as a single quad: four vertices, all on the texture of the first one.
        for (int i = 0; i < 4; ++i) {
            glm::vec3 p = glm::vec3(toWorld * glm::vec4(mesh.vertices[i].position, 1.0f));
            // The canvas's world coordinates count pixels from the bottom left, so only y is
            // turned round: 1100 becomes 180.
            corners[i] = {p.x, HEIGHT - p.y};
        }
        bare.AddText(backend->frameRenderer().textures().Get(*mesh.textures[mesh.vertices[0].texture]), corners);
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration bareTime{}, engineTime{};
    for (auto _ : state) {
        // Finish is inside both timed spans, so drawing the driver has put off is charged to the
        // frame that asked for it.
        auto t0 = Clock::now();
        bare.Draw();
        Finish(backend->sdlRenderer());
        auto t1 = Clock::now();
        backend->Render();
        Finish(backend->sdlRenderer());
        auto t2 = Clock::now();
        bareTime += t1 - t0;
        engineTime += t2 - t1;
    }
    // At least 1, so a run without iterations does not divide by zero.
    double frames = static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    double bareMs = std::chrono::duration<double, std::milli>(bareTime).count() / frames;
    double engineMs = std::chrono::duration<double, std::milli>(engineTime).count() / frames;
    state.counters["bare_ms"] = bareMs;
    state.counters["engine_ms"] = engineMs;
    // For example, 2.3 ms against 2.0 ms gives 1.15.
    state.counters["vs_bare"] = bareMs > 0.0 ? engineMs / bareMs : 0.0;
}

BENCHMARK_CAPTURE(BM_StressFrame, software, std::string("software"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StressFrame, opengl, std::string("opengl"))->Unit(benchmark::kMillisecond);

}  // namespace
