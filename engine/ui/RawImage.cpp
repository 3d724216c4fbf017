/*
 * Draws the texture part chosen by the uv rectangle as one quad over the layout rectangle.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::PopulateMesh(UIMesh& mesh) {
    AddRectQuad(mesh, rectTransform().rect(), m_texture, m_uvRect.min(), m_uvRect.max(), VertexColor());
}

}  // namespace engine
