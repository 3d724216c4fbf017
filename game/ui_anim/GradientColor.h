#pragma once
// GradientColor: a mesh effect that shades each quad of its graphic from TopColor at the upper
// corners to BottomColor at the lower ones (a text's glyphs, top to bottom); Offset shifts the blend.
#include "engine/render/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIMesh.h"

namespace vellomir {

class GradientColor : public engine::MeshEffect {
public:
    void SetColor(engine::Color top, engine::Color bottom);
    void ModifyMesh(engine::UIMesh& mesh) override;

    float Offset = 0.0f;
    engine::Color32 TopColor{255, 255, 255, 255};
    engine::Color32 BottomColor{0, 0, 0, 255};

private:
    engine::UIVertex m_vertex;
};

}  // namespace vellomir
