#pragma once
// CircleOutline: a mesh effect that rings its graphic with m_effectNumber shifted copies in
// m_EffectColor, m_EffectDistance away (evenly round the circle); the graphic itself is drawn last,
// on top. m_UseGraphicAlpha fades the outline with the graphic.
#include <vector>

#include "engine/render/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIMesh.h"

namespace vellomir {

class CircleOutline : public engine::MeshEffect {
public:
    CircleOutline() { m_list.reserve(10); }

    engine::Color EffectColor() const { return m_EffectColor; }
    void SetEffectColor(engine::Color color) { m_EffectColor = color; }
    void ModifyMesh(engine::UIMesh& mesh) override;

    engine::Color m_EffectColor{0.0f, 0.0f, 0.0f, 0.5f};
    float m_EffectDistance = 1.0f;
    bool m_UseGraphicAlpha = true;
    int m_effectNumber = 4;  // two from the first frame on

protected:
    void Start() override { m_effectNumber = 2; }

private:
    // Appends an unchanged copy of each vertex of [start, end) and turns the originals into the
    // outline: shifted by offset, in the effect colour.
    void ApplyShadow(std::size_t start, std::size_t end, glm::vec2 offset);

    std::vector<engine::UIVertex> m_list;
};

}  // namespace vellomir
