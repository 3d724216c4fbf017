#pragma once
// RawImage: a whole texture (or the part uvRect names, 0..1 with origin top-left) in its
// rectangle; plain colour without a texture. Shows camera targets and device pictures.
#include <memory>

#include "engine/render/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage final : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { m_texture = std::move(texture); }
    Rect uvRect() const { return m_uvRect; }
    void SetUvRect(Rect uvRect) { m_uvRect = uvRect; }

    std::shared_ptr<Texture> m_texture;
    Rect m_uvRect{0.0f, 0.0f, 1.0f, 1.0f};

protected:
    void PopulateMesh(UIMesh& mesh) override;
};

}  // namespace engine
