/*
 * Recolours a mesh by vertex order alone, without looking at positions. ModifyMesh works out one
 * upper and one lower colour from Offset and overwrites each vertex's colour with one of them,
 * alpha included.
 */
#include "game/ui_anim/GradientColor.h"

#include <algorithm>

namespace vellomir {

namespace {

// Byte-wise blend, truncated as 8-bit colours are.
engine::Color32 Lerp32(engine::Color32 a, engine::Color32 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto channel = [t](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(static_cast<float>(from) + (static_cast<float>(to) - from) * t);
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

}  // namespace

void GradientColor::SetColor(engine::Color top, engine::Color bottom) {
    TopColor = engine::ToColor32(top);
    BottomColor = engine::ToColor32(bottom);
}

void GradientColor::ModifyMesh(engine::UIMesh& mesh) {
    if (!isActiveAndEnabled()) return;
    const engine::Color32 upper = Lerp32(BottomColor, TopColor, 1.0f + Offset);
    // With the default colours an Offset of 0.25 keeps the upper corners white, as 1.25 is clamped
    // to 1, and lifts the lower ones to 63.
    const engine::Color32 lower = Lerp32(BottomColor, TopColor, Offset);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        m_vertex = mesh.vertices[i];
        // Relies on four vertices a quad, the upper two first.
        m_vertex.color = i % 4 < 2 ? upper : lower;
        mesh.vertices[i] = m_vertex;
    }
}

}  // namespace vellomir
