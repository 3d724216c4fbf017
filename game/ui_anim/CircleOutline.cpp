/*
 * Builds the outline by growing one vertex list. Each pass of ModifyMesh has ApplyShadow append a
 * clean copy of the current range and turn the originals into a shifted, tinted ring copy. The
 * next pass takes the range just appended, so the untouched graphic ends up last.
 */
#include "game/ui_anim/CircleOutline.h"

#include <cmath>
#include <numbers>

#include "engine/core/math/Trig.h"

namespace vellomir {

void CircleOutline::ModifyMesh(engine::UIMesh& mesh) {
    if (!isActiveAndEnabled() || m_effectNumber <= 0) return;
    m_list.clear();
    m_list.insert(m_list.end(), mesh.vertices.begin(), mesh.vertices.end());
    std::size_t start = 0;
    std::size_t end = m_list.size();
    for (int i = 0; i < m_effectNumber; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(m_effectNumber);
        // With two passes, 4 vertices become 12: copies at angles 0 and pi, then the graphic.
        ApplyShadow(start, end, {m_EffectDistance * engine::math::Cos(angle), m_EffectDistance * engine::math::Sin(angle)});
        start = end;
        end = m_list.size();
    }
    mesh.vertices.swap(m_list);
}

void CircleOutline::ApplyShadow(std::size_t start, std::size_t end, glm::vec2 offset) {
    const engine::Color32 effect = engine::ToColor32(m_EffectColor);
    m_list.reserve(m_list.size() + (end - start));  // no reallocation while appending below
    for (std::size_t j = start; j < end; ++j) {
        m_list.push_back(m_list[j]);
        engine::UIVertex& vertex = m_list[j];
        vertex.position += glm::vec3(offset, 0.0f);
        engine::Color32 color = effect;
        // An effect alpha of 128 on a vertex alpha of 128 gives 64.
        if (m_UseGraphicAlpha) color.a = static_cast<std::uint8_t>(color.a * vertex.color.a / 255);
        vertex.color = color;
    }
}

}  // namespace vellomir
