#include "tools/assetgen/Effects.h"

#include <cmath>

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/Rng.h"

namespace assetgen {

namespace {

constexpr float TAU = 6.2831853f;
constexpr const char* GROUP = "Effects";

// White-hot centre fading to the light's warm tone: tinted by the material, drawn additively.
Canvas Glow(int size, Color tint) {
    Canvas c(size, size);
    c.FillAll(Paint([=](glm::vec2 p) {
                  const float r = glm::length(p);
                  const float a = std::exp(-r * r * 4.0f) * (1.0f - Smoothstep(0.8f, 1.0f, r));
                  return WithAlpha(Mix(palette::WHITE, tint, std::min(1.0f, r * 1.4f)), a);
              }),
              Frame::Centered(size));
    return c;
}

// The bomb's spot pattern: a starburst so the blast reads as a bang, not as a second player light.
// Black round it: the light adds its whole square, and any wash there shows the square's edges.
Canvas BombCookie() {
    const int size = 256;
    Canvas c(size, size, Hex(0x000000));
    const Frame f = Frame::Centered(size);
    c.FillAll(Paint([](glm::vec2 p) {
                  const float a = std::atan2(p.y, p.x), r = glm::length(p);
                  const float spikes = 0.55f + 0.35f * std::pow(std::abs(std::cos(a * 6.0f)), 6.0f);
                  const float inside = 1.0f - Smoothstep(spikes - 0.08f, spikes + 0.02f, r);
                  return WithAlpha(Mix(Hex(0xFF9A3A), Hex(0xFFF6D0), inside * (1.0f - r * 0.5f)), inside);
              }),
              f);
    return c;
}

// A shock ring with sparks, for the bomb's moment on the HUD or as a particle.
Canvas BombFlash() {
    const int size = 256;
    Canvas c(size, size);
    const Frame f = Frame::Centered(size);
    c.Fill(Ring({0.0f, 0.0f}, 0.72f, 0.08f), WithAlpha(Hex(0xFFD27A), 0.5f), f, Blend::Over, 12.0f);
    c.Fill(Ring({0.0f, 0.0f}, 0.72f, 0.025f), Hex(0xFFF6D0), f);
    Rng rng(0xB0B);
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) / 12.0f * TAU + rng.Range(-0.15f, 0.15f);
        const glm::vec2 d(std::cos(a), std::sin(a));
        c.Fill(Capsule(d * 0.8f, d * rng.Range(0.88f, 0.98f), 0.025f), Hex(0xFFE27A), f);
    }
    return c;
}

// The end of a run closes an iris over the stage. The texture is black with a clear round hole and
// is drawn with clamped edges: at tiling 1 the hole fills the screen, at 201 it is a dot.
Canvas EndEffect() {
    Canvas c(END_EFFECT_SIZE, END_EFFECT_SIZE);
    const Frame f = Frame::Centered(END_EFFECT_SIZE);
    c.FillAll(Paint([](glm::vec2 p) {
                  const float r = glm::length(p);
                  const float hole = Smoothstep(0.86f, 0.9f, r);
                  const float rim = std::exp(-std::pow((r - 0.88f) / 0.025f, 2.0f));
                  return Color(glm::mix(glm::vec3(palette::NIGHT), glm::vec3(palette::MENU_PURPLE), rim * 0.8f), std::max(hole, rim * 0.9f));
              }),
              f);
    return c;
}

Canvas Sparkle() {
    const int size = 64;
    Canvas c(size, size);
    const Frame f = Frame::Centered(size);
    c.Fill(Circle({0.0f, 0.0f}, 0.5f), WithAlpha(palette::LIGHT, 0.35f), f, Blend::Over, 10.0f);
    c.Fill(Star({0.0f, 0.0f}, 4, 0.95f, 0.14f), palette::WHITE, f);
    return c;
}

Canvas Smoke() {
    const int size = 128;
    Canvas c(size, size);
    const Frame f = Frame::Centered(size);
    Rng rng(0x5E0E);
    for (int i = 0; i < 14; ++i) {
        const glm::vec2 at(rng.Range(-0.45f, 0.45f), rng.Range(-0.45f, 0.45f));
        c.Fill(Circle(at, rng.Range(0.25f, 0.45f)), WithAlpha(Hex(0xD8D0E8), 0.18f), f, Blend::Over, 14.0f);
    }
    return c;
}

}  // namespace

void AddEffectPictures(Jobs& jobs) {
    jobs.Add([](Output& out) {
        out.Image("Textures/Effect/EnemyGlow", Glow(128, palette::LIGHT), GROUP);
        out.Image("Textures/Effect/BombCookie", BombCookie(), GROUP);
        out.Image("Textures/Effect/BombFlash", BombFlash(), GROUP);
        out.Image("Textures/Effect/BombGlow", Glow(128, Hex(0xFF9A3A)), GROUP);
        out.Image("Textures/Effect/EndEffect", EndEffect(), GROUP);
        out.Image("Textures/Effect/Sparkle", Sparkle(), GROUP);
        out.Image("Textures/Effect/Smoke", Smoke(), GROUP);
    });
}

}  // namespace assetgen
